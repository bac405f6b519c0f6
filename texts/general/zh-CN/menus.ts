<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="zh_CN">
<context>
    <message id="ButtonClose"><translation>关闭</translation></message>
    <message id="ButtonOpen"><translation>打开</translation></message>
    <message id="MenuEntryStillBusy"><translation>上一个菜单项仍在处理中；仍将打开此项</translation></message>
    <message id="MenuItemDisabledMessage"><translation>此选项不可用</translation></message>
    <message id="PopupMenuOpenError"><translation>打开弹出菜单时出错。</translation></message>
</context>
</TS>
