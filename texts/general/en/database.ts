<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="en">
<context>
    <message id="LoggedInUserInfo_OpenModifications_Dialog_Text"><translation>Not all your data changes were transferred to the server yet. If you log out, the data will be lost.</translation></message>
    <message id="Login_OldData_Details"><translation>A rare issue with the local apps storage occured. Please restart the app and login again. If the problem still occurs, please reinstall the app and login again.</translation></message>
</context>
</TS>
