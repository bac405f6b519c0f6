<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="sv">
<context>
    <message id="HttpError_Title"><translation>Webbplatsen hittades inte</translation></message>
    <message id="HttpStatus_400"><translation>Felaktig begäran</translation></message>
    <message id="HttpStatus_401"><translation>Obehörig</translation></message>
    <message id="HttpStatus_402"><translation>Betalning krävs</translation></message>
    <message id="HttpStatus_403"><translation>Förbjuden</translation></message>
    <message id="HttpStatus_404"><translation>Hittades inte</translation></message>
    <message id="HttpStatus_405"><translation>Metoden tillåts inte</translation></message>
    <message id="HttpStatus_406"><translation>Inte godtagbar</translation></message>
    <message id="HttpStatus_407"><translation>Proxyautentisering krävs</translation></message>
    <message id="HttpStatus_408"><translation>Tidsgränsen för begäran överskreds</translation></message>
    <message id="HttpStatus_409"><translation>Konflikt</translation></message>
    <message id="HttpStatus_410"><translation>Borttagen</translation></message>
    <message id="HttpStatus_411"><translation>Längd krävs</translation></message>
    <message id="HttpStatus_412"><translation>Villkoret uppfylldes inte</translation></message>
    <message id="HttpStatus_413"><translation>Begäran är för stor</translation></message>
    <message id="HttpStatus_414"><translation>Begärans URI är för lång</translation></message>
    <message id="HttpStatus_415"><translation>Medietypen stöds inte</translation></message>
    <message id="HttpStatus_416"><translation>Det begärda intervallet kan inte levereras</translation></message>
    <message id="HttpStatus_417"><translation>Förväntan uppfylldes inte</translation></message>
    <message id="HttpStatus_420"><translation>Policyn uppfylldes inte</translation></message>
    <message id="HttpStatus_421"><translation>Felriktad begäran</translation></message>
    <message id="HttpStatus_422"><translation>Entiteten kan inte bearbetas</translation></message>
    <message id="HttpStatus_423"><translation>Låst</translation></message>
    <message id="HttpStatus_424"><translation>Beroendet misslyckades</translation></message>
    <message id="HttpStatus_425"><translation>Oordnad samling</translation></message>
    <message id="HttpStatus_426"><translation>Uppgradering krävs</translation></message>
    <message id="HttpStatus_428"><translation>Villkor krävs</translation></message>
    <message id="HttpStatus_429"><translation>För många begäranden</translation></message>
    <message id="HttpStatus_431"><translation>Begärans huvudfält är för stora</translation></message>
    <message id="HttpStatus_451"><translation>Otillgänglig av juridiska skäl</translation></message>
    <message id="HttpStatus_500"><translation>Internt serverfel</translation></message>
    <message id="HttpStatus_501"><translation>Inte implementerad</translation></message>
    <message id="HttpStatus_502"><translation>Felaktig gateway</translation></message>
    <message id="HttpStatus_503"><translation>Tjänsten är otillgänglig</translation></message>
    <message id="HttpStatus_504"><translation>Tidsgränsen för gatewayen överskreds</translation></message>
    <message id="HttpStatus_505"><translation>HTTP-versionen stöds inte</translation></message>
    <message id="HttpStatus_506"><translation>Varianten förhandlar också</translation></message>
    <message id="HttpStatus_507"><translation>Otillräckligt lagringsutrymme</translation></message>
    <message id="HttpStatus_508"><translation>Slinga upptäcktes</translation></message>
    <message id="HttpStatus_509"><translation>Bandbreddsgränsen överskreds</translation></message>
    <message id="HttpStatus_510"><translation>Inte utökad</translation></message>
    <message id="HttpStatus_511"><translation>Nätverksautentisering krävs</translation></message>
</context>
</TS>
