<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="es">
<context>
    <message id="HttpError_Title"><translation>Sitio no encontrado</translation></message>
    <message id="HttpStatus_400"><translation>Solicitud incorrecta</translation></message>
    <message id="HttpStatus_401"><translation>No autorizado</translation></message>
    <message id="HttpStatus_402"><translation>Pago requerido</translation></message>
    <message id="HttpStatus_403"><translation>Prohibido</translation></message>
    <message id="HttpStatus_404"><translation>No encontrado</translation></message>
    <message id="HttpStatus_405"><translation>Método no permitido</translation></message>
    <message id="HttpStatus_406"><translation>No aceptable</translation></message>
    <message id="HttpStatus_407"><translation>Se requiere autenticación del proxy</translation></message>
    <message id="HttpStatus_408"><translation>Tiempo de espera de la solicitud agotado</translation></message>
    <message id="HttpStatus_409"><translation>Conflicto</translation></message>
    <message id="HttpStatus_410"><translation>Ya no disponible</translation></message>
    <message id="HttpStatus_411"><translation>Longitud requerida</translation></message>
    <message id="HttpStatus_412"><translation>Falló la condición previa</translation></message>
    <message id="HttpStatus_413"><translation>Entidad de solicitud demasiado grande</translation></message>
    <message id="HttpStatus_414"><translation>URI de solicitud demasiado largo</translation></message>
    <message id="HttpStatus_415"><translation>Tipo de medio no admitido</translation></message>
    <message id="HttpStatus_416"><translation>Rango solicitado no satisfactorio</translation></message>
    <message id="HttpStatus_417"><translation>Falló la expectativa</translation></message>
    <message id="HttpStatus_420"><translation>Directiva no cumplida</translation></message>
    <message id="HttpStatus_421"><translation>Solicitud mal dirigida</translation></message>
    <message id="HttpStatus_422"><translation>Entidad no procesable</translation></message>
    <message id="HttpStatus_423"><translation>Bloqueado</translation></message>
    <message id="HttpStatus_424"><translation>Dependencia fallida</translation></message>
    <message id="HttpStatus_425"><translation>Colección no ordenada</translation></message>
    <message id="HttpStatus_426"><translation>Se requiere actualización</translation></message>
    <message id="HttpStatus_428"><translation>Se requiere condición previa</translation></message>
    <message id="HttpStatus_429"><translation>Demasiadas solicitudes</translation></message>
    <message id="HttpStatus_431"><translation>Campos de encabezado de solicitud demasiado grandes</translation></message>
    <message id="HttpStatus_451"><translation>No disponible por motivos legales</translation></message>
    <message id="HttpStatus_500"><translation>Error interno del servidor</translation></message>
    <message id="HttpStatus_501"><translation>No implementado</translation></message>
    <message id="HttpStatus_502"><translation>Puerta de enlace incorrecta</translation></message>
    <message id="HttpStatus_503"><translation>Servicio no disponible</translation></message>
    <message id="HttpStatus_504"><translation>Tiempo de espera de la puerta de enlace agotado</translation></message>
    <message id="HttpStatus_505"><translation>Versión de HTTP no admitida</translation></message>
    <message id="HttpStatus_506"><translation>La variante también negocia</translation></message>
    <message id="HttpStatus_507"><translation>Almacenamiento insuficiente</translation></message>
    <message id="HttpStatus_508"><translation>Bucle detectado</translation></message>
    <message id="HttpStatus_509"><translation>Límite de ancho de banda superado</translation></message>
    <message id="HttpStatus_510"><translation>No extendido</translation></message>
    <message id="HttpStatus_511"><translation>Se requiere autenticación de red</translation></message>
</context>
</TS>
