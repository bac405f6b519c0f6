<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="nl">
<context>
    <message id="HttpError_Title"><translation>Site niet gevonden</translation></message>
    <message id="HttpStatus_400"><translation>Ongeldige aanvraag</translation></message>
    <message id="HttpStatus_401"><translation>Niet gemachtigd</translation></message>
    <message id="HttpStatus_402"><translation>Betaling vereist</translation></message>
    <message id="HttpStatus_403"><translation>Verboden</translation></message>
    <message id="HttpStatus_404"><translation>Niet gevonden</translation></message>
    <message id="HttpStatus_405"><translation>Methode niet toegestaan</translation></message>
    <message id="HttpStatus_406"><translation>Niet aanvaardbaar</translation></message>
    <message id="HttpStatus_407"><translation>Proxyverificatie vereist</translation></message>
    <message id="HttpStatus_408"><translation>Time-out van aanvraag</translation></message>
    <message id="HttpStatus_409"><translation>Conflict</translation></message>
    <message id="HttpStatus_410"><translation>Verdwenen</translation></message>
    <message id="HttpStatus_411"><translation>Lengte vereist</translation></message>
    <message id="HttpStatus_412"><translation>Voorwaarde mislukt</translation></message>
    <message id="HttpStatus_413"><translation>Aanvraag te groot</translation></message>
    <message id="HttpStatus_414"><translation>Aanvraag-URI te lang</translation></message>
    <message id="HttpStatus_415"><translation>Niet-ondersteund mediatype</translation></message>
    <message id="HttpStatus_416"><translation>Gevraagd bereik niet beschikbaar</translation></message>
    <message id="HttpStatus_417"><translation>Verwachting mislukt</translation></message>
    <message id="HttpStatus_420"><translation>Beleid niet nageleefd</translation></message>
    <message id="HttpStatus_421"><translation>Verkeerd gerichte aanvraag</translation></message>
    <message id="HttpStatus_422"><translation>Onverwerkbare entiteit</translation></message>
    <message id="HttpStatus_423"><translation>Vergrendeld</translation></message>
    <message id="HttpStatus_424"><translation>Mislukte afhankelijkheid</translation></message>
    <message id="HttpStatus_425"><translation>Ongeordende verzameling</translation></message>
    <message id="HttpStatus_426"><translation>Upgrade vereist</translation></message>
    <message id="HttpStatus_428"><translation>Voorwaarde vereist</translation></message>
    <message id="HttpStatus_429"><translation>Te veel aanvragen</translation></message>
    <message id="HttpStatus_431"><translation>Headervelden van aanvraag te groot</translation></message>
    <message id="HttpStatus_451"><translation>Niet beschikbaar om juridische redenen</translation></message>
    <message id="HttpStatus_500"><translation>Interne serverfout</translation></message>
    <message id="HttpStatus_501"><translation>Niet geïmplementeerd</translation></message>
    <message id="HttpStatus_502"><translation>Ongeldige gateway</translation></message>
    <message id="HttpStatus_503"><translation>Service niet beschikbaar</translation></message>
    <message id="HttpStatus_504"><translation>Time-out van gateway</translation></message>
    <message id="HttpStatus_505"><translation>HTTP-versie niet ondersteund</translation></message>
    <message id="HttpStatus_506"><translation>Variant onderhandelt ook</translation></message>
    <message id="HttpStatus_507"><translation>Onvoldoende opslagruimte</translation></message>
    <message id="HttpStatus_508"><translation>Lus gedetecteerd</translation></message>
    <message id="HttpStatus_509"><translation>Bandbreedtelimiet overschreden</translation></message>
    <message id="HttpStatus_510"><translation>Niet uitgebreid</translation></message>
    <message id="HttpStatus_511"><translation>Netwerkverificatie vereist</translation></message>
</context>
</TS>
