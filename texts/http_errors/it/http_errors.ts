<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="it">
<context>
    <message id="HttpError_Title"><translation>Sito non trovato</translation></message>
    <message id="HttpStatus_400"><translation>Richiesta non valida</translation></message>
    <message id="HttpStatus_401"><translation>Non autorizzato</translation></message>
    <message id="HttpStatus_402"><translation>Pagamento richiesto</translation></message>
    <message id="HttpStatus_403"><translation>Vietato</translation></message>
    <message id="HttpStatus_404"><translation>Non trovato</translation></message>
    <message id="HttpStatus_405"><translation>Metodo non consentito</translation></message>
    <message id="HttpStatus_406"><translation>Non accettabile</translation></message>
    <message id="HttpStatus_407"><translation>Autenticazione proxy richiesta</translation></message>
    <message id="HttpStatus_408"><translation>Timeout della richiesta</translation></message>
    <message id="HttpStatus_409"><translation>Conflitto</translation></message>
    <message id="HttpStatus_410"><translation>Non più disponibile</translation></message>
    <message id="HttpStatus_411"><translation>Lunghezza richiesta</translation></message>
    <message id="HttpStatus_412"><translation>Precondizione non soddisfatta</translation></message>
    <message id="HttpStatus_413"><translation>Entità della richiesta troppo grande</translation></message>
    <message id="HttpStatus_414"><translation>URI della richiesta troppo lungo</translation></message>
    <message id="HttpStatus_415"><translation>Tipo di supporto non supportato</translation></message>
    <message id="HttpStatus_416"><translation>Intervallo richiesto non soddisfacibile</translation></message>
    <message id="HttpStatus_417"><translation>Aspettativa non soddisfatta</translation></message>
    <message id="HttpStatus_420"><translation>Criterio non soddisfatto</translation></message>
    <message id="HttpStatus_421"><translation>Richiesta indirizzata male</translation></message>
    <message id="HttpStatus_422"><translation>Entità non elaborabile</translation></message>
    <message id="HttpStatus_423"><translation>Bloccato</translation></message>
    <message id="HttpStatus_424"><translation>Dipendenza non riuscita</translation></message>
    <message id="HttpStatus_425"><translation>Raccolta non ordinata</translation></message>
    <message id="HttpStatus_426"><translation>Aggiornamento richiesto</translation></message>
    <message id="HttpStatus_428"><translation>Precondizione richiesta</translation></message>
    <message id="HttpStatus_429"><translation>Troppe richieste</translation></message>
    <message id="HttpStatus_431"><translation>Campi di intestazione della richiesta troppo grandi</translation></message>
    <message id="HttpStatus_451"><translation>Non disponibile per motivi legali</translation></message>
    <message id="HttpStatus_500"><translation>Errore interno del server</translation></message>
    <message id="HttpStatus_501"><translation>Non implementato</translation></message>
    <message id="HttpStatus_502"><translation>Gateway non valido</translation></message>
    <message id="HttpStatus_503"><translation>Servizio non disponibile</translation></message>
    <message id="HttpStatus_504"><translation>Timeout del gateway</translation></message>
    <message id="HttpStatus_505"><translation>Versione HTTP non supportata</translation></message>
    <message id="HttpStatus_506"><translation>Anche la variante negozia</translation></message>
    <message id="HttpStatus_507"><translation>Spazio di archiviazione insufficiente</translation></message>
    <message id="HttpStatus_508"><translation>Ciclo rilevato</translation></message>
    <message id="HttpStatus_509"><translation>Limite di larghezza di banda superato</translation></message>
    <message id="HttpStatus_510"><translation>Non esteso</translation></message>
    <message id="HttpStatus_511"><translation>Autenticazione di rete richiesta</translation></message>
</context>
</TS>
