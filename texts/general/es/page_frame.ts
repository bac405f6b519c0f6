<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="es">
<context>
    <message id="DataLossWarningTitle"><translation>Posible pérdida de datos</translation></message>
    <message id="DataLossWarningDescription"><translation>Todos los datos añadidos o modificados se descartarán si abandona la página actual sin guardar</translation></message>
    <message id="UnsavedEditsWarningTitle"><translation>Cambios sin guardar</translation></message>
    <message id="WizardPageLeaveOptionLeave"><translation>Descartar y cerrar</translation></message>
    <message id="WizardPageLeaveOptionCancel"><translation>Quedarse aquí</translation></message>
    <message id="InputBlocker"><translation>Esto está tardando más de lo esperado...&#13;&#10;Disculpe las molestias.</translation></message>
    <message id="ActionThrownAnException"><translation>{0} produjo una excepción.</translation></message>
    <message id="ActionThrewAnException"><translation>{0} produjo una excepción</translation></message>
    <message id="ActionStillBusy"><translation>La acción anterior sigue ocupada; la página vuelve a aceptar entradas</translation></message>
    <message id="PageTabListFailed"><translation>No se pudo mostrar una pestaña de esta página.</translation></message>
    <message id="ErrorPageTitlePage"><translation>Página</translation></message>
    <message id="ErrorPageNoViewModel"><translation>No se encontró ningún ViewModel para '{0}'.</translation></message>
</context>
</TS>
