<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="fr">
<context>
    <message id="ApiDurationFormat"><translation>{1}:{2}</translation></message>
    <message id="ApiDurationFormatWithDays"><translation>{0} j {1}:{2}</translation></message>
    <message id="Cancel"><translation>Annuler</translation></message>
    <message id="ErrorDescription"><translation>Nous sommes désolés mais cela ne fonctionne pas.</translation></message>
    <message id="ErrorTitle"><translation>Une erreur est survenue</translation></message>
    <message id="Ok"><translation>OK</translation></message>
</context>
</TS>
