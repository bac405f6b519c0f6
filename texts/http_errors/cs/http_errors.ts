<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="cs">
<context>
    <message id="HttpError_Title"><translation>Stránka nenalezena</translation></message>
    <message id="HttpStatus_400"><translation>Chybný požadavek</translation></message>
    <message id="HttpStatus_401"><translation>Neautorizováno</translation></message>
    <message id="HttpStatus_402"><translation>Vyžadována platba</translation></message>
    <message id="HttpStatus_403"><translation>Zakázáno</translation></message>
    <message id="HttpStatus_404"><translation>Nenalezeno</translation></message>
    <message id="HttpStatus_405"><translation>Metoda není povolena</translation></message>
    <message id="HttpStatus_406"><translation>Nepřijatelné</translation></message>
    <message id="HttpStatus_407"><translation>Vyžadováno ověření proxy</translation></message>
    <message id="HttpStatus_408"><translation>Vypršel časový limit požadavku</translation></message>
    <message id="HttpStatus_409"><translation>Konflikt</translation></message>
    <message id="HttpStatus_410"><translation>Odstraněno</translation></message>
    <message id="HttpStatus_411"><translation>Vyžadována délka</translation></message>
    <message id="HttpStatus_412"><translation>Předpoklad selhal</translation></message>
    <message id="HttpStatus_413"><translation>Požadavek je příliš velký</translation></message>
    <message id="HttpStatus_414"><translation>URI požadavku je příliš dlouhé</translation></message>
    <message id="HttpStatus_415"><translation>Nepodporovaný typ média</translation></message>
    <message id="HttpStatus_416"><translation>Požadovaný rozsah nelze splnit</translation></message>
    <message id="HttpStatus_417"><translation>Očekávání selhalo</translation></message>
    <message id="HttpStatus_420"><translation>Zásada nesplněna</translation></message>
    <message id="HttpStatus_421"><translation>Chybně směrovaný požadavek</translation></message>
    <message id="HttpStatus_422"><translation>Nezpracovatelná entita</translation></message>
    <message id="HttpStatus_423"><translation>Uzamčeno</translation></message>
    <message id="HttpStatus_424"><translation>Selhala závislost</translation></message>
    <message id="HttpStatus_425"><translation>Neuspořádaná kolekce</translation></message>
    <message id="HttpStatus_426"><translation>Vyžadován upgrade</translation></message>
    <message id="HttpStatus_428"><translation>Vyžadován předpoklad</translation></message>
    <message id="HttpStatus_429"><translation>Příliš mnoho požadavků</translation></message>
    <message id="HttpStatus_431"><translation>Pole záhlaví požadavku jsou příliš velká</translation></message>
    <message id="HttpStatus_451"><translation>Nedostupné z právních důvodů</translation></message>
    <message id="HttpStatus_500"><translation>Interní chyba serveru</translation></message>
    <message id="HttpStatus_501"><translation>Neimplementováno</translation></message>
    <message id="HttpStatus_502"><translation>Chybná brána</translation></message>
    <message id="HttpStatus_503"><translation>Služba není dostupná</translation></message>
    <message id="HttpStatus_504"><translation>Vypršel časový limit brány</translation></message>
    <message id="HttpStatus_505"><translation>Verze HTTP není podporována</translation></message>
    <message id="HttpStatus_506"><translation>Varianta také vyjednává</translation></message>
    <message id="HttpStatus_507"><translation>Nedostatek úložiště</translation></message>
    <message id="HttpStatus_508"><translation>Zjištěna smyčka</translation></message>
    <message id="HttpStatus_509"><translation>Překročen limit přenosového pásma</translation></message>
    <message id="HttpStatus_510"><translation>Nerozšířeno</translation></message>
    <message id="HttpStatus_511"><translation>Vyžadováno ověření sítě</translation></message>
</context>
</TS>
