<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="fr">
<context>
    <message id="LoggedInUserInfo_OpenModifications_Dialog_Text"><translation>Certaines de vos modifications n&apos;ont pas encore été transférées au serveur. Si vous vous déconnectez, ces données seront perdues.</translation></message>
    <message id="Login_OldData_Details"><translation>Un problème rare est survenu dans le stockage local de l&apos;application. Veuillez redémarrer l&apos;application et vous reconnecter. Si le problème persiste, réinstallez l&apos;application et reconnectez-vous.</translation></message>
</context>
</TS>
