<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="de">
<context>
    <message id="HttpError_Title"><translation>Seite nicht gefunden</translation></message>
    <message id="HttpStatus_400"><translation>Ungültige Anfrage</translation></message>
    <message id="HttpStatus_401"><translation>Nicht autorisiert</translation></message>
    <message id="HttpStatus_402"><translation>Zahlung erforderlich</translation></message>
    <message id="HttpStatus_403"><translation>Verboten</translation></message>
    <message id="HttpStatus_404"><translation>Nicht gefunden</translation></message>
    <message id="HttpStatus_405"><translation>Methode nicht erlaubt</translation></message>
    <message id="HttpStatus_406"><translation>Nicht annehmbar</translation></message>
    <message id="HttpStatus_407"><translation>Proxy-Authentifizierung erforderlich</translation></message>
    <message id="HttpStatus_408"><translation>Zeitüberschreitung der Anfrage</translation></message>
    <message id="HttpStatus_409"><translation>Konflikt</translation></message>
    <message id="HttpStatus_410"><translation>Nicht mehr verfügbar</translation></message>
    <message id="HttpStatus_411"><translation>Länge erforderlich</translation></message>
    <message id="HttpStatus_412"><translation>Vorbedingung fehlgeschlagen</translation></message>
    <message id="HttpStatus_413"><translation>Anfrage zu groß</translation></message>
    <message id="HttpStatus_414"><translation>Anfrage-URI zu lang</translation></message>
    <message id="HttpStatus_415"><translation>Nicht unterstützter Medientyp</translation></message>
    <message id="HttpStatus_416"><translation>Angeforderter Bereich nicht erfüllbar</translation></message>
    <message id="HttpStatus_417"><translation>Erwartung fehlgeschlagen</translation></message>
    <message id="HttpStatus_420"><translation>Richtlinie nicht erfüllt</translation></message>
    <message id="HttpStatus_421"><translation>Fehlgeleitete Anfrage</translation></message>
    <message id="HttpStatus_422"><translation>Nicht verarbeitbare Entität</translation></message>
    <message id="HttpStatus_423"><translation>Gesperrt</translation></message>
    <message id="HttpStatus_424"><translation>Fehlgeschlagene Abhängigkeit</translation></message>
    <message id="HttpStatus_425"><translation>Ungeordnete Sammlung</translation></message>
    <message id="HttpStatus_426"><translation>Upgrade erforderlich</translation></message>
    <message id="HttpStatus_428"><translation>Vorbedingung erforderlich</translation></message>
    <message id="HttpStatus_429"><translation>Zu viele Anfragen</translation></message>
    <message id="HttpStatus_431"><translation>Header-Felder der Anfrage zu groß</translation></message>
    <message id="HttpStatus_451"><translation>Aus rechtlichen Gründen nicht verfügbar</translation></message>
    <message id="HttpStatus_500"><translation>Interner Serverfehler</translation></message>
    <message id="HttpStatus_501"><translation>Nicht implementiert</translation></message>
    <message id="HttpStatus_502"><translation>Fehlerhaftes Gateway</translation></message>
    <message id="HttpStatus_503"><translation>Dienst nicht verfügbar</translation></message>
    <message id="HttpStatus_504"><translation>Zeitüberschreitung des Gateways</translation></message>
    <message id="HttpStatus_505"><translation>HTTP-Version nicht unterstützt</translation></message>
    <message id="HttpStatus_506"><translation>Variante verhandelt ebenfalls</translation></message>
    <message id="HttpStatus_507"><translation>Unzureichender Speicher</translation></message>
    <message id="HttpStatus_508"><translation>Schleife erkannt</translation></message>
    <message id="HttpStatus_509"><translation>Bandbreitenlimit überschritten</translation></message>
    <message id="HttpStatus_510"><translation>Nicht erweitert</translation></message>
    <message id="HttpStatus_511"><translation>Netzwerkauthentifizierung erforderlich</translation></message>
</context>
</TS>
