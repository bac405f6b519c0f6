<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="zh-CN">
<context>
    <message id="AutoCompleteEdit_NoResults"><translation>无结果</translation></message>
    <message id="AutoCompleteEdit_ShowAll"><translation>查看全部</translation></message>
    <message id="AutoCompleteEdit_ShowMore"><translation>查看更多</translation></message>
    <message id="AutoCompleteEdit_View"><translation>查看</translation></message>
    <message id="AutoCompleteEdit_Use"><translation>使用 </translation></message>
    <message id="AutoCompleteDropdownEditModel_GetValidationResultAsync_Please_choose_an_option"><translation>请选择一个选项</translation></message>
    <message id="AutoCompleteDropdownEditModel_GetValidationResultAsync_No_option_found"><translation>未找到选项</translation></message>
    <message id="AutoCompleteListDetail__Description"><translation>描述</translation></message>
    <message id="AutoCompleteListDetail__Search_Tags"><translation>搜索标签</translation></message>
    <message id="AutoCompleteListDetail__Select"><translation>选择</translation></message>
    <message id="Of"><translation>/</translation></message>
    <message id="AutoCompleteOptionsLoadError"><translation>加载选项时出错。</translation></message>
</context>
</TS>
