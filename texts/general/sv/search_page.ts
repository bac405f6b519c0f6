<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="sv">
<context>
    <message id="SearchCharatersTooFew"><translation>Ange minst 3 tecken per sökterm.&#13;&#10; &#13;&#10;Giltiga kombinationer:&#13;&#10;&quot;fil&quot;&#13;&#10;&quot;001&quot;&#13;&#10;&quot;fil 001&quot;&#13;&#10; &#13;&#10;Ogiltiga kombinationer:&#13;&#10;&quot;fi&quot;&#13;&#10;&quot;01&quot;&#13;&#10;&quot;fi 001&quot;&#13;&#10;&quot;fil 01&quot;</translation></message>
    <message id="SearchPage_ErrorMessage"><translation>Fel, alla poster visas inte</translation></message>
</context>
</TS>
