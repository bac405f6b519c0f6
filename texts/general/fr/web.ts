<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="fr">
<context>
    <message id="OpenPDFError"><translation>Une erreur s&apos;est produite lors de l&apos;ouverture de ce fichier PDF.</translation></message>
    <message id="OpenFileError"><translation>Une erreur s&apos;est produite lors de l&apos;ouverture de ce fichier.</translation></message>
</context>
</TS>
