<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="zh_CN">
<context>
    <message id="Alert_GotIt"><translation>知道了</translation></message>
    <message id="PermissionRequest"><translation>权限请求</translation></message>
</context>
</TS>
