<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="es">
<context>
    <message id="DiagnosticReport_Lbl"><translation>Sentimos que tenga un problema con nuestra aplicación y le agradecemos sus comentarios.&#13;&#10;Transferimos la información de forma segura mediante una carga cifrada.</translation></message>
    <message id="DiagnosticReport_Placeholder"><translation>Describa:&#13;&#10;• qué hizo&#13;&#10;• qué esperaba que ocurriera&#13;&#10;• qué ocurrió realmente&#13;&#10;• el n.º de ticket de TAMBREL (si lo tiene)</translation></message>
    <message id="DiagnosticReport_EditorCaption"><translation>Añada su descripción...</translation></message>
    <message id="DiagnosticReport_InformationToSend_Title"><translation>Información adjunta</translation></message>
    <message id="DiagnosticReport_InformationToSend_Text"><translation>Además de la información básica de la aplicación y del sistema, se enviarán a nuestro equipo de soporte los siguientes archivos de registro:</translation></message>
    <message id="DiagnosticReport_SendDbText"><translation>Envíe la base de datos solo si se lo pide el equipo de soporte. Puede seguir trabajando mientras el archivo se transfiere en segundo plano.</translation></message>
    <message id="DiagnosticReport_SendDbBtnText"><translation>Adjuntar base de datos</translation></message>
    <message id="DiagnosticReportPrivacyInfo_Title"><translation>Información de privacidad</translation></message>
    <message id="DiagnosticReportPrivacyInfo_Text"><translation>Revisamos la información compartida con el fin de solucionar el problema.&#13;&#10;Lea el capítulo «Transmisión de información de registro» de la política de privacidad para más información.</translation></message>
    <message id="DiagnosticReportPrivacyPolicyBtn_Title"><translation>Leer la política de privacidad</translation></message>
    <message id="DiagnosticReportSendBtn_Title"><translation>Enviar</translation></message>
    <message id="DiagnosticReport_Wrn_Title"><translation>Falta la descripción</translation></message>
    <message id="DiagnosticReport_Wrn_Msg"><translation>Antes de continuar, considere escribir una descripción del error en el campo de descripción.</translation></message>
    <message id="DiagnosticReport_Wrn_Btn_Send"><translation>Enviar de todos modos</translation></message>
    <message id="DiagnosticReport_Wrn_Btn_Cancel"><translation>Atrás</translation></message>
    <message id="DiagnosticReportViewModel_SendLogAsync_Diagnostic_Data_sent_successfully"><translation>Los datos de diagnóstico se enviaron correctamente</translation></message>
    <message id="DiagnosticReportViewModel_SendLogAsync_Sending_failed_because_of_DB"><translation>Hubo problemas con el archivo de la base de datos. Intente enviar el informe sin la base de datos.</translation></message>
    <message id="DiagnosticReportViewModel_SendLogAsync_Sending_failed__Please_try_again_later"><translation>Error al enviar. Inténtelo de nuevo más tarde.</translation></message>
    <message id="SendingDiagnosticReport"><translation>El informe de diagnóstico se está preparando y se enviará en breve</translation></message>
</context>
</TS>
