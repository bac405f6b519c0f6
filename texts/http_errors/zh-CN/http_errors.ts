<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="zh-CN">
<context>
    <message id="HttpError_Title"><translation>未找到站点</translation></message>
    <message id="HttpStatus_400"><translation>错误的请求</translation></message>
    <message id="HttpStatus_401"><translation>未授权</translation></message>
    <message id="HttpStatus_402"><translation>需要付款</translation></message>
    <message id="HttpStatus_403"><translation>禁止访问</translation></message>
    <message id="HttpStatus_404"><translation>未找到</translation></message>
    <message id="HttpStatus_405"><translation>不允许的方法</translation></message>
    <message id="HttpStatus_406"><translation>无法接受</translation></message>
    <message id="HttpStatus_407"><translation>需要代理身份验证</translation></message>
    <message id="HttpStatus_408"><translation>请求超时</translation></message>
    <message id="HttpStatus_409"><translation>冲突</translation></message>
    <message id="HttpStatus_410"><translation>已删除</translation></message>
    <message id="HttpStatus_411"><translation>需要长度</translation></message>
    <message id="HttpStatus_412"><translation>前提条件失败</translation></message>
    <message id="HttpStatus_413"><translation>请求实体过大</translation></message>
    <message id="HttpStatus_414"><translation>请求 URI 过长</translation></message>
    <message id="HttpStatus_415"><translation>不支持的媒体类型</translation></message>
    <message id="HttpStatus_416"><translation>请求的范围无法满足</translation></message>
    <message id="HttpStatus_417"><translation>预期失败</translation></message>
    <message id="HttpStatus_420"><translation>未满足策略</translation></message>
    <message id="HttpStatus_421"><translation>错误定向的请求</translation></message>
    <message id="HttpStatus_422"><translation>无法处理的实体</translation></message>
    <message id="HttpStatus_423"><translation>已锁定</translation></message>
    <message id="HttpStatus_424"><translation>依赖失败</translation></message>
    <message id="HttpStatus_425"><translation>无序集合</translation></message>
    <message id="HttpStatus_426"><translation>需要升级</translation></message>
    <message id="HttpStatus_428"><translation>需要前提条件</translation></message>
    <message id="HttpStatus_429"><translation>请求过多</translation></message>
    <message id="HttpStatus_431"><translation>请求头字段过大</translation></message>
    <message id="HttpStatus_451"><translation>因法律原因不可用</translation></message>
    <message id="HttpStatus_500"><translation>服务器内部错误</translation></message>
    <message id="HttpStatus_501"><translation>未实现</translation></message>
    <message id="HttpStatus_502"><translation>错误的网关</translation></message>
    <message id="HttpStatus_503"><translation>服务不可用</translation></message>
    <message id="HttpStatus_504"><translation>网关超时</translation></message>
    <message id="HttpStatus_505"><translation>不支持的 HTTP 版本</translation></message>
    <message id="HttpStatus_506"><translation>变体也在协商</translation></message>
    <message id="HttpStatus_507"><translation>存储空间不足</translation></message>
    <message id="HttpStatus_508"><translation>检测到循环</translation></message>
    <message id="HttpStatus_509"><translation>超出带宽限制</translation></message>
    <message id="HttpStatus_510"><translation>未扩展</translation></message>
    <message id="HttpStatus_511"><translation>需要网络身份验证</translation></message>
</context>
</TS>
