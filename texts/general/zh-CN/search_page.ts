<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="zh-CN">
<context>
    <message id="SearchCategory_Default_Caption"><translation>其他</translation></message>
    <message id="SearchCategory_Default_SummaryText"><translation>找到 {0} 项</translation></message>
    <message id="SearchCharatersTooFew"><translation>每个搜索词请至少输入 3 个字符。&#13;&#10; &#13;&#10;有效组合:&#13;&#10;&quot;fil&quot;&#13;&#10;&quot;001&quot;&#13;&#10;&quot;fil 001&quot;&#13;&#10; &#13;&#10;无效组合:&#13;&#10;&quot;fi&quot;&#13;&#10;&quot;01&quot;&#13;&#10;&quot;fi 001&quot;&#13;&#10;&quot;fil 01&quot;</translation></message>
    <message id="SearchInputElementModel_HandleException_error_barcode_in_the_edit_field"><translation>在编辑字段中使用条形码时出错。</translation></message>
    <message id="SearchPage_ErrorMessage"><translation>错误，未显示所有条目</translation></message>
</context>
</TS>
