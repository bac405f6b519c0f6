<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="ja">
<context>
    <message id="HttpError_Title"><translation>サイトが見つかりません</translation></message>
    <message id="HttpStatus_400"><translation>不正なリクエスト</translation></message>
    <message id="HttpStatus_401"><translation>認証されていません</translation></message>
    <message id="HttpStatus_402"><translation>支払いが必要です</translation></message>
    <message id="HttpStatus_403"><translation>禁止されています</translation></message>
    <message id="HttpStatus_404"><translation>見つかりません</translation></message>
    <message id="HttpStatus_405"><translation>許可されていないメソッド</translation></message>
    <message id="HttpStatus_406"><translation>受け入れられません</translation></message>
    <message id="HttpStatus_407"><translation>プロキシ認証が必要です</translation></message>
    <message id="HttpStatus_408"><translation>リクエストがタイムアウトしました</translation></message>
    <message id="HttpStatus_409"><translation>競合</translation></message>
    <message id="HttpStatus_410"><translation>消滅しました</translation></message>
    <message id="HttpStatus_411"><translation>長さが必要です</translation></message>
    <message id="HttpStatus_412"><translation>前提条件が満たされていません</translation></message>
    <message id="HttpStatus_413"><translation>リクエストエンティティが大きすぎます</translation></message>
    <message id="HttpStatus_414"><translation>リクエストURIが長すぎます</translation></message>
    <message id="HttpStatus_415"><translation>サポートされていないメディアタイプ</translation></message>
    <message id="HttpStatus_416"><translation>要求された範囲を満たせません</translation></message>
    <message id="HttpStatus_417"><translation>期待に失敗しました</translation></message>
    <message id="HttpStatus_420"><translation>ポリシーが満たされていません</translation></message>
    <message id="HttpStatus_421"><translation>誤ったリクエスト先</translation></message>
    <message id="HttpStatus_422"><translation>処理できないエンティティ</translation></message>
    <message id="HttpStatus_423"><translation>ロックされています</translation></message>
    <message id="HttpStatus_424"><translation>依存関係のエラー</translation></message>
    <message id="HttpStatus_425"><translation>順序のないコレクション</translation></message>
    <message id="HttpStatus_426"><translation>アップグレードが必要です</translation></message>
    <message id="HttpStatus_428"><translation>前提条件が必要です</translation></message>
    <message id="HttpStatus_429"><translation>リクエストが多すぎます</translation></message>
    <message id="HttpStatus_431"><translation>リクエストヘッダーフィールドが大きすぎます</translation></message>
    <message id="HttpStatus_451"><translation>法的理由により利用できません</translation></message>
    <message id="HttpStatus_500"><translation>サーバー内部エラー</translation></message>
    <message id="HttpStatus_501"><translation>実装されていません</translation></message>
    <message id="HttpStatus_502"><translation>不正なゲートウェイ</translation></message>
    <message id="HttpStatus_503"><translation>サービスを利用できません</translation></message>
    <message id="HttpStatus_504"><translation>ゲートウェイがタイムアウトしました</translation></message>
    <message id="HttpStatus_505"><translation>サポートされていないHTTPバージョン</translation></message>
    <message id="HttpStatus_506"><translation>バリアントもネゴシエートしています</translation></message>
    <message id="HttpStatus_507"><translation>ストレージが不足しています</translation></message>
    <message id="HttpStatus_508"><translation>ループを検出しました</translation></message>
    <message id="HttpStatus_509"><translation>帯域幅の上限を超えました</translation></message>
    <message id="HttpStatus_510"><translation>拡張されていません</translation></message>
    <message id="HttpStatus_511"><translation>ネットワーク認証が必要です</translation></message>
</context>
</TS>
