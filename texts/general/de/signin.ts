<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="de">
<context>
    <message id="LoginFailedCorruptUserdata"><translation>Die Anmeldung ist leider fehlgeschlagen. Besteht das Problem weiterhin, wenden Sie sich bitte an unseren Support und senden Sie uns einen Diagnosebericht.</translation></message>
    <message id="EnvironmentNotFound"><translation>Sie haben keinen Zugriff mehr auf die ausgewählte Umgebung ({0}). Entweder wurde die Umgebung entfernt oder Ihre Zugriffsberechtigung wurde entzogen. Sie können sich abmelden oder Ihren Systemadministrator bitten, den Zugriff wiederherzustellen.</translation></message>
    <message id="MultitenantHubLogoutNeeded"><translation>Der Hub-Server wurde für mehrere Umgebungen umgestellt. Bitte melden Sie sich ab und erneut an.</translation></message>
    <message id="SslPolicyErrors"><translation>Es konnte keine sichere Verbindung zum Server hergestellt werden. Ist eine SSL-Inspektion aktiv, deaktivieren Sie sie bitte für die benötigten Dienste. &#13;&#10;&#13;&#10;Name des nicht vertrauenswürdigen Stammzertifikats: {0}</translation></message>
    <message id="NoConnectionErrorMessage"><translation>Leider scheint der Server ein Problem zu haben. Bitte versuchen Sie es später erneut.&#13;&#10;Besteht das Problem weiterhin, wenden Sie sich bitte an unseren Support.</translation></message>
    <message id="CorrectTimeOnDevice"><translation>Die Systemzeit Ihres Geräts ist möglicherweise falsch eingestellt. Bitte korrigieren Sie die Uhrzeit oder aktivieren Sie die automatische Zeiteinstellung.</translation></message>
    <message id="Unknown_Error"><translation>Ein unerwarteter Fehler ist aufgetreten</translation></message>
    <message id="BackendDoesNotSupportTambrel"><translation>Das ausgewählte Backend ist nicht vollständig für TAMBREL eingerichtet.</translation></message>
    <message id="UserChangedOnRestoreRefresh"><translation>Sie können sich derzeit nicht mit einem anderen Benutzer anmelden. Bitte melden Sie sich mit {0} an.</translation></message>
    <message id="ReloginHeader"><translation>Anmeldung abgelaufen</translation></message>
    <message id="ReloginDescription"><translation>Bitte melden Sie sich mit Ihren zuletzt verwendeten Anmeldedaten ({0}) erneut an</translation></message>
    <message id="Relogin"><translation>Erneut anmelden</translation></message>
    <message id="InfrastructureChange"><translation>Änderung der Infrastruktur</translation></message>
    <message id="SignInReturnToApplication"><translation>Die Anmeldung geht in Tambrel weiter. Sie können diese Seite schließen.</translation></message>
    <message id="SignInWithoutRefreshToken"><translation>Der Anmeldedienst hat keine dauerhafte Anmeldung ausgestellt: Sie müssen sich bei jedem Start von Tambrel erneut anmelden. Ihr Administrator kann Refresh-Tokens für Tambrel freischalten.</translation></message>
    <message id="SignInRefused_AccessDenied"><translation>Der Anmeldedienst hat diesem Konto den Zugang verweigert. Fragen Sie Ihren Administrator, ob es Tambrel nutzen darf.</translation></message>
    <message id="SignInRefused_ServerError"><translation>Im Anmeldedienst ist ein eigener Fehler aufgetreten. Bitte versuchen Sie es später erneut.</translation></message>
    <message id="SignInRefused_TemporarilyUnavailable"><translation>Der Anmeldedienst ist ausgelastet oder wird gewartet. Bitte versuchen Sie es in einigen Minuten erneut.</translation></message>
    <message id="SignInRefused_InvalidClient"><translation>Der Anmeldedienst akzeptiert Tambrel mit den aktuellen Einstellungen nicht. Bitte wenden Sie sich an Ihren Administrator.</translation></message>
    <message id="SignInRefused_LoginRequired"><translation>Der Anmeldedienst verlangt, dass Sie sich auf seiner Seite erneut anmelden. Drücken Sie die Schaltfläche und geben Sie Ihre Anmeldedaten ein.</translation></message>
    <message id="SignInRefused_Other"><translation>Der Anmeldedienst hat die Anmeldung abgelehnt („{0}“). Bitte wenden Sie sich an Ihren Administrator.</translation></message>
    <message id="SignInPageUnreachable_Header"><translation>Die Anmeldeseite ist nicht erreichbar</translation></message>
    <message id="SignInPageUnreachable_Text"><translation>Der Anmeldedienst hat nicht geantwortet ({0}). Prüfen Sie die Verbindung des Geräts und versuchen Sie es erneut; steht die Verbindung, ist der Dienst womöglich vorübergehend nicht erreichbar.</translation></message>
</context>
</TS>
