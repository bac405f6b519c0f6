<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="fr">
<context>
    <message id="HttpError_Title"><translation>Site introuvable</translation></message>
    <message id="HttpStatus_400"><translation>Requête incorrecte</translation></message>
    <message id="HttpStatus_401"><translation>Non autorisé</translation></message>
    <message id="HttpStatus_402"><translation>Paiement requis</translation></message>
    <message id="HttpStatus_403"><translation>Interdit</translation></message>
    <message id="HttpStatus_404"><translation>Introuvable</translation></message>
    <message id="HttpStatus_405"><translation>Méthode non autorisée</translation></message>
    <message id="HttpStatus_406"><translation>Non acceptable</translation></message>
    <message id="HttpStatus_407"><translation>Authentification proxy requise</translation></message>
    <message id="HttpStatus_408"><translation>Délai de requête dépassé</translation></message>
    <message id="HttpStatus_409"><translation>Conflit</translation></message>
    <message id="HttpStatus_410"><translation>Disparu</translation></message>
    <message id="HttpStatus_411"><translation>Longueur requise</translation></message>
    <message id="HttpStatus_412"><translation>Échec de la condition préalable</translation></message>
    <message id="HttpStatus_413"><translation>Entité de requête trop volumineuse</translation></message>
    <message id="HttpStatus_414"><translation>URI de requête trop long</translation></message>
    <message id="HttpStatus_415"><translation>Type de média non pris en charge</translation></message>
    <message id="HttpStatus_416"><translation>Plage demandée non satisfaisable</translation></message>
    <message id="HttpStatus_417"><translation>Échec de l'attente</translation></message>
    <message id="HttpStatus_420"><translation>Règle non respectée</translation></message>
    <message id="HttpStatus_421"><translation>Requête mal dirigée</translation></message>
    <message id="HttpStatus_422"><translation>Entité impossible à traiter</translation></message>
    <message id="HttpStatus_423"><translation>Verrouillé</translation></message>
    <message id="HttpStatus_424"><translation>Échec de dépendance</translation></message>
    <message id="HttpStatus_425"><translation>Collection non ordonnée</translation></message>
    <message id="HttpStatus_426"><translation>Mise à niveau requise</translation></message>
    <message id="HttpStatus_428"><translation>Condition préalable requise</translation></message>
    <message id="HttpStatus_429"><translation>Trop de requêtes</translation></message>
    <message id="HttpStatus_431"><translation>Champs d'en-tête de requête trop volumineux</translation></message>
    <message id="HttpStatus_451"><translation>Indisponible pour raisons légales</translation></message>
    <message id="HttpStatus_500"><translation>Erreur interne du serveur</translation></message>
    <message id="HttpStatus_501"><translation>Non implémenté</translation></message>
    <message id="HttpStatus_502"><translation>Passerelle incorrecte</translation></message>
    <message id="HttpStatus_503"><translation>Service indisponible</translation></message>
    <message id="HttpStatus_504"><translation>Délai de la passerelle dépassé</translation></message>
    <message id="HttpStatus_505"><translation>Version HTTP non prise en charge</translation></message>
    <message id="HttpStatus_506"><translation>La variante négocie aussi</translation></message>
    <message id="HttpStatus_507"><translation>Stockage insuffisant</translation></message>
    <message id="HttpStatus_508"><translation>Boucle détectée</translation></message>
    <message id="HttpStatus_509"><translation>Limite de bande passante dépassée</translation></message>
    <message id="HttpStatus_510"><translation>Non étendu</translation></message>
    <message id="HttpStatus_511"><translation>Authentification réseau requise</translation></message>
</context>
</TS>
