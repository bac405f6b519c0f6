<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="en">
<context>
    <message id="DownloadFailed_Title"><translation>Initialisation Failed</translation></message>
    <message id="DownloadFailed_Title_WithBackup"><translation>Update Failed</translation></message>
    <message id="DownloadFailed_Title_HubBusy"><translation>The server cannot process requests right now</translation></message>
    <message id="DownloadFailed_Error_DefaultError"><translation>Initialisation failed.&#13;&#10;&#13;&#10;You can try again. You cannot use the application until initialisation is complete.&#13;&#10;&#13;&#10;Please contact your support team and send us a diagnostic report, if the issue persists.</translation></message>
    <message id="DownloadFailed_Error_DefaultError_WithBackup"><translation>You can either retry the update or continue to work with your current configuration, the update then will be retried on the next app launch. Until then you can&apos;t receive new data; changes on already received data will be transferred back.&#13;&#10;&#13;&#10;Please contact your support and send us a diagnostic report, if this issue persists.</translation></message>
    <message id="DownloadFailed_Error_Auth"><translation>Initialisation failed.&#13;&#10;&#13;&#10;You can try again. You cannot use the application until the initialisation is done.&#13;&#10;&#13;&#10;Please contact your support team and send us a diagnostic report, if the issue persists.</translation></message>
    <message id="DownloadFailed_Error_Auth_WithBackup"><translation>You can either retry the update or continue to work with your current configuration, the update then will be retried on the next app launch. Until then you can&apos;t receive new data; changes on already received data will be transferred back.&#13;&#10;&#13;&#10;Please contact your support and send us a diagnostic report, if this issue persists.</translation></message>
    <message id="DownloadFailed_Error_HubBusyError"><translation>Please retry the initialization later. You will not be able to use the application until the initialization has been performed.&#13;&#10;Please contact your support and send us a diagnostic report, if this issue persists.</translation></message>
    <message id="DownloadFailed_Error_HubBusyErrorWithBackup"><translation>You can either retry the update later or continue to work with your current configuration, the update then will be retried on the next app launch. Until then you can&apos;t receive new data; changes on already received data will be transferred back.&#13;&#10;&#13;&#10;Please contact your support and send us a diagnostic report, if this issue persists.</translation></message>
    <message id="ContinueWorking"><translation>Continue Working</translation></message>
    <message id="CloseApp"><translation>Close</translation></message>
    <message id="App_Update_Required"><translation>App Update Required</translation></message>
    <message id="DownloadFailed_Error_UpdateNeeded"><translation>A content update is available. Please update the app to the latest version to use the new content.&#13;&#10;&#13;&#10;To update, you need to close the app and download the new version from the App Store.</translation></message>
    <message id="DownloadFailed_Error_UpdateNeeded_WithBackup"><translation>A content update is available. Please update the app to the latest version to use the new content.&#13;&#10;&#13;&#10;If an app update is not possible at the moment, you can continue to work with the currently installed version. The new content will then not be available.&#13;&#10;&#13;&#10;To update, you need to close the app and download the new version from the App Store.</translation></message>
    <message id="DownloadFailed_Error_NotLoggedIn"><translation>Something went wrong after processing login information. Attempting a new login should normally resolve the issue. If it persists please contact the support and consider sending a report.</translation></message>
    <message id="Download_Messages"><translation>Downloading data\n&#10;Downloading data\n&#10;Downloading data\n&#10;Downloading data</translation></message>
    <message id="LoadingEnvironment"><translation>Loading environment</translation></message>
    <message id="DownloadViewModel_message_from_assistant"><translation>Hello {0}, I&apos;m your assistant.&#10;Just a moment, I&apos;m adopting the app to your company&apos;s needs.</translation></message>
    <message id="PreDownloadPromptHeader"><translation>Download required</translation></message>
    <message id="PreDownloadPromptText"><translation>To adopt the app to your companies needs, a configuration package {0} must be downloaded.</translation></message>
    <message id="Continue"><translation>Continue</translation></message>
    <message id="HotReloadStatusModel_Disclaimer__experimental_feature_MESSAGE"><translation>(This is an experimental feature. If anything strange happens, it may not be you, it may be us. Restart in this case.)</translation></message>
    <message id="DatamodelMismatchError"><translation>App restart required. Update available. </translation></message>
    <message id="SyncDelayedIssue"><translation>Sync not successful for last 2 hrs. Consider restart. </translation></message>
    <message id="PackageUpdateNotStarted"><translation>Update not started: {0}. You are working with the previous configuration; restart to try again.</translation></message>
    <message id="DownloadFailed_Cause"><translation>Cause: {0}</translation></message>
    <message id="HotReloadStatus"><translation>Hot Reload {0}</translation></message>
</context>
</TS>
