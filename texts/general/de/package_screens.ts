<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="de">
<context>
    <message id="DownloadFailed_Title"><translation>Initialisierung fehlgeschlagen</translation></message>
    <message id="DownloadFailed_Title_WithBackup"><translation>Aktualisierung fehlgeschlagen</translation></message>
    <message id="DownloadFailed_Title_HubBusy"><translation>Der Server kann gerade keine Anfragen bearbeiten</translation></message>
    <message id="DownloadFailed_Error_DefaultError"><translation>Die Initialisierung ist fehlgeschlagen.&#13;&#10;&#13;&#10;Sie können es erneut versuchen. Bis die Initialisierung abgeschlossen ist, können Sie die Anwendung nicht nutzen.&#13;&#10;&#13;&#10;Bitte wenden Sie sich an Ihren Support und senden Sie uns einen Diagnosebericht, falls das Problem bestehen bleibt.</translation></message>
    <message id="DownloadFailed_Error_DefaultError_WithBackup"><translation>Sie können die Aktualisierung erneut versuchen oder mit Ihrer bisherigen Konfiguration weiterarbeiten; die Aktualisierung wird dann beim nächsten Start erneut versucht. Bis dahin erhalten Sie keine neuen Daten; Änderungen an bereits erhaltenen Daten werden zurückübertragen.&#13;&#10;&#13;&#10;Bitte wenden Sie sich an Ihren Support und senden Sie uns einen Diagnosebericht, falls das Problem bestehen bleibt.</translation></message>
    <message id="DownloadFailed_Error_Auth"><translation>Die Initialisierung ist fehlgeschlagen.&#13;&#10;&#13;&#10;Sie können es erneut versuchen. Bis die Initialisierung erfolgt ist, können Sie die Anwendung nicht nutzen.&#13;&#10;&#13;&#10;Bitte wenden Sie sich an Ihren Support und senden Sie uns einen Diagnosebericht, falls das Problem bestehen bleibt.</translation></message>
    <message id="DownloadFailed_Error_Auth_WithBackup"><translation>Sie können die Aktualisierung erneut versuchen oder mit Ihrer bisherigen Konfiguration weiterarbeiten; die Aktualisierung wird dann beim nächsten Start erneut versucht. Bis dahin erhalten Sie keine neuen Daten; Änderungen an bereits erhaltenen Daten werden zurückübertragen.&#13;&#10;&#13;&#10;Bitte wenden Sie sich an Ihren Support und senden Sie uns einen Diagnosebericht, falls das Problem bestehen bleibt.</translation></message>
    <message id="DownloadFailed_Error_HubBusyError"><translation>Bitte versuchen Sie die Initialisierung später erneut. Bis die Initialisierung erfolgt ist, können Sie die Anwendung nicht nutzen.&#13;&#10;Bitte wenden Sie sich an Ihren Support und senden Sie uns einen Diagnosebericht, falls das Problem bestehen bleibt.</translation></message>
    <message id="DownloadFailed_Error_HubBusyErrorWithBackup"><translation>Sie können die Aktualisierung später erneut versuchen oder mit Ihrer bisherigen Konfiguration weiterarbeiten; die Aktualisierung wird dann beim nächsten Start erneut versucht. Bis dahin erhalten Sie keine neuen Daten; Änderungen an bereits erhaltenen Daten werden zurückübertragen.&#13;&#10;&#13;&#10;Bitte wenden Sie sich an Ihren Support und senden Sie uns einen Diagnosebericht, falls das Problem bestehen bleibt.</translation></message>
    <message id="ContinueWorking"><translation>Weiterarbeiten</translation></message>
    <message id="CloseApp"><translation>Schließen</translation></message>
    <message id="App_Update_Required"><translation>App-Aktualisierung erforderlich</translation></message>
    <message id="DownloadFailed_Error_UpdateNeeded"><translation>Es ist eine Inhaltsaktualisierung verfügbar. Bitte aktualisieren Sie die App auf die neueste Version, um die neuen Inhalte zu nutzen.&#13;&#10;&#13;&#10;Schließen Sie dazu die App und laden Sie die neue Version aus dem App Store herunter.</translation></message>
    <message id="DownloadFailed_Error_UpdateNeeded_WithBackup"><translation>Es ist eine Inhaltsaktualisierung verfügbar. Bitte aktualisieren Sie die App auf die neueste Version, um die neuen Inhalte zu nutzen.&#13;&#10;&#13;&#10;Ist eine Aktualisierung der App gerade nicht möglich, können Sie mit der installierten Version weiterarbeiten. Die neuen Inhalte stehen Ihnen dann nicht zur Verfügung.&#13;&#10;&#13;&#10;Schließen Sie dazu die App und laden Sie die neue Version aus dem App Store herunter.</translation></message>
    <message id="DownloadFailed_Error_NotLoggedIn"><translation>Nach der Verarbeitung der Anmeldedaten ist etwas schiefgegangen. Eine neue Anmeldung sollte das Problem beheben. Falls es bestehen bleibt, wenden Sie sich bitte an den Support und senden Sie einen Bericht.</translation></message>
    <message id="Download_Messages"><translation>Daten werden geladen\n&#10;Daten werden geladen\n&#10;Daten werden geladen\n&#10;Daten werden geladen</translation></message>
    <message id="LoadingEnvironment"><translation>Umgebung wird geladen</translation></message>
    <message id="DownloadViewModel_message_from_assistant"><translation>Hallo {0}, ich bin Ihr Assistent.&#10;Einen Moment, ich passe die App an die Bedürfnisse Ihres Unternehmens an.</translation></message>
    <message id="PreDownloadPromptHeader"><translation>Download erforderlich</translation></message>
    <message id="PreDownloadPromptText"><translation>Um die App an die Bedürfnisse Ihres Unternehmens anzupassen, muss ein Konfigurationspaket {0} heruntergeladen werden.</translation></message>
    <message id="Continue"><translation>Weiter</translation></message>
    <message id="HotReloadStatusModel_Disclaimer__experimental_feature_MESSAGE"><translation>(Dies ist eine experimentelle Funktion. Wenn etwas Seltsames passiert, liegt es vielleicht nicht an Ihnen, sondern an uns. Starten Sie dann neu.)</translation></message>
    <message id="DatamodelMismatchError"><translation>Neustart erforderlich. Aktualisierung verfügbar. </translation></message>
    <message id="SyncDelayedIssue"><translation>Synchronisierung seit 2 Std. nicht erfolgreich. Bitte neu starten. </translation></message>
    <message id="PackageUpdateNotStarted"><translation>Update nicht gestartet: {0}. Sie arbeiten mit der bisherigen Konfiguration; starten Sie neu, um es erneut zu versuchen.</translation></message>
    <message id="DownloadFailed_Cause"><translation>Ursache: {0}</translation></message>
    <message id="HotReloadStatus"><translation>Hot Reload {0}</translation></message>
</context>
</TS>
