<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="es">
<context>
    <message id="ModificationCleanup_ShowDialogAsync_Modification_Cleanup"><translation>Limpieza de cambios</translation></message>
    <message id="ModificationCleanup_ShowDialogAsync_Modification_cleanup_failed___0_"><translation>No se han podido limpiar los cambios. {0}</translation></message>
    <message id="ModificationCleanup_ShowDialogAsync_try_again"><translation>Lo volveré a intentar</translation></message>
    <message id="ModificationCleanup_Successfully_removed_all_modifications_MESSAGE"><translation>Se han eliminado todos los cambios.</translation></message>
</context>
</TS>
