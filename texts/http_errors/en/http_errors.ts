<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="en">
<context>
    <message id="HttpError_Title"><translation>Site not found</translation></message>
    <message id="HttpStatus_400"><translation>Bad Request</translation></message>
    <message id="HttpStatus_401"><translation>Unauthorized</translation></message>
    <message id="HttpStatus_402"><translation>Payment Required</translation></message>
    <message id="HttpStatus_403"><translation>Forbidden</translation></message>
    <message id="HttpStatus_404"><translation>Not Found</translation></message>
    <message id="HttpStatus_405"><translation>Method Not Allowed</translation></message>
    <message id="HttpStatus_406"><translation>Not Acceptable</translation></message>
    <message id="HttpStatus_407"><translation>Proxy Authentication Required</translation></message>
    <message id="HttpStatus_408"><translation>Request Time-out</translation></message>
    <message id="HttpStatus_409"><translation>Conflict</translation></message>
    <message id="HttpStatus_410"><translation>Gone</translation></message>
    <message id="HttpStatus_411"><translation>Length Required</translation></message>
    <message id="HttpStatus_412"><translation>Precondition Failed</translation></message>
    <message id="HttpStatus_413"><translation>Request Entity Too Large</translation></message>
    <message id="HttpStatus_414"><translation>Request-URI Too Large</translation></message>
    <message id="HttpStatus_415"><translation>Unsupported Media Type</translation></message>
    <message id="HttpStatus_416"><translation>Requested range not satisfiable</translation></message>
    <message id="HttpStatus_417"><translation>Expectation Failed</translation></message>
    <message id="HttpStatus_420"><translation>Policy Not Fulfilled</translation></message>
    <message id="HttpStatus_421"><translation>Misdirected Request</translation></message>
    <message id="HttpStatus_422"><translation>Unprocessable Entity</translation></message>
    <message id="HttpStatus_423"><translation>Locked</translation></message>
    <message id="HttpStatus_424"><translation>Failed Dependency</translation></message>
    <message id="HttpStatus_425"><translation>Unordered Collection</translation></message>
    <message id="HttpStatus_426"><translation>Upgrade Required</translation></message>
    <message id="HttpStatus_428"><translation>Precondition Required</translation></message>
    <message id="HttpStatus_429"><translation>Too Many Requests</translation></message>
    <message id="HttpStatus_431"><translation>Request Header Fields Too Large</translation></message>
    <message id="HttpStatus_451"><translation>Unavailable For Legal Reasons</translation></message>
    <message id="HttpStatus_500"><translation>Internal Server Error</translation></message>
    <message id="HttpStatus_501"><translation>Not Implemented</translation></message>
    <message id="HttpStatus_502"><translation>Bad Gateway</translation></message>
    <message id="HttpStatus_503"><translation>Service Unavailable</translation></message>
    <message id="HttpStatus_504"><translation>Gateway Time-out</translation></message>
    <message id="HttpStatus_505"><translation>HTTP Version Not Supported</translation></message>
    <message id="HttpStatus_506"><translation>Variant Also Negotiates</translation></message>
    <message id="HttpStatus_507"><translation>Insufficient Storage</translation></message>
    <message id="HttpStatus_508"><translation>Loop Detected</translation></message>
    <message id="HttpStatus_509"><translation>Bandwidth Limit Exceeded</translation></message>
    <message id="HttpStatus_510"><translation>Not Extended</translation></message>
    <message id="HttpStatus_511"><translation>Network Authentication Required</translation></message>
</context>
</TS>
