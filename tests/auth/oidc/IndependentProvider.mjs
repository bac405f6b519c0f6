// An OpenID Connect provider of another make, for the client's tests, behind a small front that adds what the
// authentication service adds to a plain provider: the login options at "/auth/provider", and an access token that
// is a signed token with the identity provider's kind ("pro"). Refresh tokens are rotated, and one that is presented
// again revokes its whole grant.
//     node IndependentProvider.mjs <client id> <client secret> [<algorithm of the identity tokens>]
// Prints its port once it listens, then one line per token exchange and per event of the provider, never a token:
// a token is named by its fingerprint.
//
// Switches of the tests, POST without a body:
//   /test/spoil-next-refresh   flips a byte of the signature of the next refreshed identity token; with
//                              ?how=expiry, gives that answer an expires_in that no date can hold instead; with
//                              ?how=subject, gives its identity token another subject, signed again; with
//                              ?how=user-info, gives the next user-info answer another subject instead; with
//                              ?how=none, sends its identity token unsigned, as "alg: none"; with ?how=unknown-key,
//                              signs it with a key that the provider does not publish; with ?how=at-hash, gives it
//                              an at_hash of another access token, signed again
//   /test/hash-access-tokens   the identity tokens of the token endpoint carry at_hash, hashed as their algorithm
//                              says, and are signed again
//   /test/withhold-refresh-tokens
//                              the provider's policy issues no refresh token from then on
//   /test/drop-key-ids         the identity tokens of the token endpoint are signed again without "kid"
//   /test/publish-keys?keys=rsa-2048:RS256,ec-P-256,...
//                              the key set names only these of the provider's keys, in this order, each with the
//                              "alg" after its colon if it has one; "rsa-other" is an RSA key that signs nothing
//   /test/cancel-next-sign-in  the person at the next sign-in page presses its Cancel
//   /test/refuse-next-sign-in?error=...&error_description=...
//                              the next authorization request is sent back with that error, as a policy of the
//                              provider would; without error_description the answer has none
import crypto from 'node:crypto';
import http from 'node:http';
import Provider from 'oidc-provider';

const [clientId, clientSecret, idTokenAlgorithm = 'RS256'] = process.argv.slice(2);
const signingKey = (type, options, alg) => ({
  ...crypto.generateKeyPairSync(type, options).privateKey.export({ format: 'jwk' }),
  kid: `${type}-${options.namedCurve ?? options.modulusLength}`,
  use: 'sig',
  ...(alg ? { alg } : {}),
});
// One RSA key serves the RS and PS algorithms; each ES algorithm has a curve of its own.
const jwks = {
  keys: [
    signingKey('rsa', { modulusLength: 2048 }),
    signingKey('ec', { namedCurve: 'P-256' }),
    signingKey('ec', { namedCurve: 'P-384' }),
    signingKey('ec', { namedCurve: 'P-521' }),
  ],
};
const otherKey = signingKey('rsa', { modulusLength: 2048 });
const frontSecret = crypto.randomBytes(32);

const environments = {
  a: {
    id: 'east',
    description: 'East',
    scopes: ['metro'],
    custom_attributes: { hsu: 'http://127.0.0.1:9/hub', instance_url: 'http://127.0.0.1:9/crm' },
    custom_permissions: {},
  },
};

const fingerprint = (token) => (token ? crypto.createHash('sha256').update(token).digest('hex').slice(0, 8) : '-');
const say = (line) => process.stdout.write(`${line}\n`);

const base64url = (value) => Buffer.from(value).toString('base64url');
function wrapAccessToken(opaque, expiresIn, subject) {
  const now = Math.floor(Date.now() / 1000);
  const header = base64url(JSON.stringify({ alg: 'HS256', typ: 'JWT' }));
  const payload = base64url(JSON.stringify({ sub: subject, pro: 'azureAd', iat: now, exp: now + expiresIn, at: opaque }));
  const signature = crypto.createHmac('sha256', frontSecret).update(`${header}.${payload}`).digest('base64url');
  return `${header}.${payload}.${signature}`;
}
function unwrapAccessToken(token) {
  const [header, payload, signature] = token.split('.');
  if (!signature) return token;
  const expected = crypto.createHmac('sha256', frontSecret).update(`${header}.${payload}`).digest('base64url');
  if (signature !== expected) return token;
  return JSON.parse(Buffer.from(payload, 'base64url').toString()).at;
}
function subjectOf(idToken) {
  try {
    return JSON.parse(Buffer.from(idToken.split('.')[1], 'base64url').toString()).sub;
  } catch {
    return undefined;
  }
}

const headerOf = (token) => JSON.parse(Buffer.from(token.split('.')[0], 'base64url').toString());
// Signs again what the provider signed, with the same key and algorithm; the header keeps its "kid" unless told.
function resign(idToken, claims, dropKeyId = false) {
  const { kid, ...rest } = headerOf(idToken);
  const { alg } = rest;
  const header = base64url(JSON.stringify(dropKeyId ? rest : { ...rest, kid }));
  const payload = { ...JSON.parse(Buffer.from(idToken.split('.')[1], 'base64url').toString()), ...claims };
  const content = `${header}.${base64url(JSON.stringify(payload))}`;
  const key = crypto.createPrivateKey({ key: jwks.keys.find((k) => k.kid === kid), format: 'jwk' });
  const options = alg.startsWith('PS')
    ? { key, padding: crypto.constants.RSA_PKCS1_PSS_PADDING, saltLength: crypto.constants.RSA_PSS_SALTLEN_DIGEST }
    : alg.startsWith('ES') ? { key, dsaEncoding: 'ieee-p1363' } : key;
  return `${content}.${crypto.sign(`sha${alg.slice(2)}`, Buffer.from(content), options).toString('base64url')}`;
}
function accessTokenHash(idToken, accessToken) {
  const { alg } = headerOf(idToken);
  const digest = crypto.createHash(`sha${alg.slice(2)}`).update(accessToken).digest();
  return base64url(digest.subarray(0, digest.length / 2));
}

let spoilNextRefresh;
let hashAccessTokens = false;
let dropKeyIds = false;
let publishedKeys;
let withholdRefreshTokens = false;
let cancelNextSignIn = false;
let refuseNextSignIn;

const front = http.createServer();
const inner = http.createServer();

function readBody(request) {
  return new Promise((resolve) => {
    const chunks = [];
    request.on('data', (chunk) => chunks.push(chunk));
    request.on('end', () => resolve(Buffer.concat(chunks)));
  });
}

function forward(request, body, rewrite) {
  return new Promise((resolve, reject) => {
    const headers = { ...request.headers, 'content-length': String(body.length) };
    const upstream = http.request(
      { host: '127.0.0.1', port: inner.address().port, method: request.method, path: request.url, headers },
      (answer) => {
        const chunks = [];
        answer.on('data', (chunk) => chunks.push(chunk));
        answer.on('end', () => resolve({ status: answer.statusCode, headers: answer.headers, body: Buffer.concat(chunks) }));
      });
    upstream.on('error', reject);
    upstream.end(body);
  });
}

async function handleToken(request, response, body) {
  const form = new URLSearchParams(body.toString());
  const answer = await forward(request, body);
  const grant = form.get('grant_type');
  let json;
  try {
    json = JSON.parse(answer.body.toString());
  } catch {
    json = undefined;
  }
  if (answer.status === 200 && json?.access_token) {
    if (grant === 'refresh_token' && spoilNextRefresh === 'expiry') {
      spoilNextRefresh = undefined;
      json.expires_in = 1e300;
      say(`front: spoiled the expiry of this answer`);
    } else if (grant === 'refresh_token' && spoilNextRefresh === 'subject' && json.id_token) {
      spoilNextRefresh = undefined;
      json.id_token = resign(json.id_token, { sub: 'bob' });
      say(`front: gave the identity token of this answer another subject`);
    } else if (grant === 'refresh_token' && spoilNextRefresh === 'none' && json.id_token) {
      spoilNextRefresh = undefined;
      json.id_token = `${base64url(JSON.stringify({ alg: 'none', typ: 'JWT' }))}.${json.id_token.split('.')[1]}.`;
      say(`front: sent the identity token of this answer unsigned`);
    } else if (grant === 'refresh_token' && spoilNextRefresh === 'unknown-key' && json.id_token) {
      spoilNextRefresh = undefined;
      const content = `${base64url(JSON.stringify({ alg: 'RS256', typ: 'JWT', kid: 'unpublished' }))}.${json.id_token.split('.')[1]}`;
      const { privateKey } = crypto.generateKeyPairSync('rsa', { modulusLength: 2048 });
      json.id_token = `${content}.${crypto.sign('sha256', Buffer.from(content), privateKey).toString('base64url')}`;
      say(`front: signed the identity token of this answer with an unpublished key`);
    } else if (grant === 'refresh_token' && spoilNextRefresh === 'at-hash' && json.id_token) {
      spoilNextRefresh = undefined;
      json.id_token = resign(json.id_token, { at_hash: accessTokenHash(json.id_token, 'another access token') });
      say(`front: gave the identity token of this answer the at_hash of another access token`);
    } else if (grant === 'refresh_token' && spoilNextRefresh && spoilNextRefresh !== 'user-info' && json.id_token) {
      spoilNextRefresh = undefined;
      const parts = json.id_token.split('.');
      const at = Math.floor(parts[2].length / 2);
      parts[2] = parts[2].slice(0, at) + (parts[2][at] === 'A' ? 'B' : 'A') + parts[2].slice(at + 1);
      json.id_token = parts.join('.');
      say(`front: spoiled the identity token of this answer`);
    }
    json.access_token = wrapAccessToken(json.access_token, json.expires_in ?? 3600, subjectOf(json.id_token));
    if (hashAccessTokens && json.id_token && !headerOf(json.id_token).alg.startsWith('HS')) {
      json.id_token = resign(json.id_token, { at_hash: accessTokenHash(json.id_token, json.access_token) });
    }
    if (dropKeyIds && json.id_token && !headerOf(json.id_token).alg.startsWith('HS')) {
      json.id_token = resign(json.id_token, {}, true);
    }
    say(`token: ${grant} 200 presented ${fingerprint(form.get('refresh_token'))} issued ${fingerprint(json.refresh_token)}`);
  } else {
    say(`token: ${grant} ${answer.status} presented ${fingerprint(form.get('refresh_token'))} ${json?.error ?? ''} ${json?.error_description ?? ''}`);
  }
  const out = json ? Buffer.from(JSON.stringify(json)) : answer.body;
  response.writeHead(answer.status, { ...answer.headers, 'content-length': String(out.length) });
  response.end(out);
}

async function handle(request, response) {
  const url = new URL(request.url, 'http://front');
  const body = await readBody(request);
  if (url.pathname === '/auth/provider') {
    const options = [{ providerId: 'independent', test: false, displayName: 'Independent', description: 'Another make', parameters: {} }];
    response.writeHead(200, { 'content-type': 'application/json' });
    response.end(JSON.stringify(options));
    return;
  }
  if (url.pathname.startsWith('/test/')) {
    const name = url.pathname.slice('/test/'.length);
    if (name === 'spoil-next-refresh') spoilNextRefresh = url.searchParams.get('how') ?? 'signature';
    else if (name === 'hash-access-tokens') hashAccessTokens = true;
    else if (name === 'withhold-refresh-tokens') withholdRefreshTokens = true;
    else if (name === 'drop-key-ids') dropKeyIds = true;
    else if (name === 'publish-keys') publishedKeys = url.searchParams.get('keys').split(',');
    else if (name === 'cancel-next-sign-in') cancelNextSignIn = true;
    else if (name === 'refuse-next-sign-in') refuseNextSignIn = url.searchParams;
    else {
      response.writeHead(404).end();
      return;
    }
    response.writeHead(204).end();
    return;
  }
  if (url.pathname === '/auth' && refuseNextSignIn) {
    const back = new URL(url.searchParams.get('redirect_uri'));
    for (const [name, value] of refuseNextSignIn) back.searchParams.set(name, value);
    back.searchParams.set('state', url.searchParams.get('state'));
    back.searchParams.set('iss', `http://${request.headers.host}`);
    refuseNextSignIn = undefined;
    say(`front: refused the sign-in with ${back.searchParams.get('error')}`);
    response.writeHead(303, { location: back.toString() }).end();
    return;
  }
  const page = /^\/interaction\/([^/]+)$/.exec(url.pathname);
  if (page && request.method === 'GET' && cancelNextSignIn) {
    cancelNextSignIn = false;
    say('front: pressed Cancel on the sign-in page');
    response.writeHead(303, { location: `/interaction/${page[1]}/abort` }).end();
    return;
  }
  if (url.pathname === '/jwks' && publishedKeys) {
    const keys = publishedKeys.map((entry) => {
      const [kid, alg] = entry.split(':');
      const key = kid === 'rsa-other' ? otherKey : jwks.keys.find((k) => k.kid === kid);
      const { kty, crv, n, e, x, y } = key;
      return { kty, crv, n, e, x, y, kid, use: 'sig', ...(alg ? { alg } : {}) };
    });
    response.writeHead(200, { 'content-type': 'application/json' });
    response.end(JSON.stringify({ keys }));
    return;
  }
  if (url.pathname === '/token') {
    await handleToken(request, response, body);
    return;
  }
  if (request.headers.authorization?.startsWith('Bearer ')) {
    request.headers.authorization = `Bearer ${unwrapAccessToken(request.headers.authorization.slice(7))}`;
  }
  if (url.pathname === '/token/revocation') {
    const form = new URLSearchParams(body.toString());
    say(`revocation: ${form.get('token_type_hint') ?? 'any'} ${fingerprint(form.get('token'))}`);
  }
  const answer = await forward(request, body);
  if (url.pathname === '/me' && spoilNextRefresh === 'user-info' && answer.status === 200) {
    spoilNextRefresh = undefined;
    const out = Buffer.from(JSON.stringify({ ...JSON.parse(answer.body.toString()), sub: 'bob' }));
    say('front: gave this user-info answer another subject');
    response.writeHead(answer.status, { ...answer.headers, 'content-length': String(out.length) });
    response.end(out);
    return;
  }
  response.writeHead(answer.status, answer.headers);
  response.end(answer.body);
}

front.listen(0, '127.0.0.1', () => {
  const issuer = `http://127.0.0.1:${front.address().port}`;
  const provider = new Provider(issuer, {
    clients: [{
      client_id: clientId,
      client_secret: clientSecret,
      application_type: 'native',
      redirect_uris: ['tambrelauth://callback'],
      grant_types: ['authorization_code', 'refresh_token'],
      response_types: ['code'],
      token_endpoint_auth_method: 'client_secret_basic',
      id_token_signed_response_alg: idTokenAlgorithm,
    }],
    jwks,
    enabledJWA: {
      idTokenSigningAlgValues: ['RS256', 'RS384', 'RS512', 'PS256', 'PS384', 'PS512', 'ES256', 'ES384', 'ES512', 'HS256'],
    },
    scopes: ['openid', 'refresh_token', 'api', 'custom_permissions', 'web'],
    claims: {
      openid: ['sub', 'user_id', 'preferred_username', 'given_name', 'custom_hash', 'instance_type', 'environments'],
    },
    findAccount: (ctx, id) => ({
      accountId: id,
      claims: () => ({
        sub: id,
        user_id: id,
        preferred_username: `${id}@example.org`,
        given_name: id === 'ada' ? 'Ada' : 'Bob',
        custom_hash: 'h1',
        instance_type: '1',
        environments,
      }),
    }),
    // The client asks for "refresh_token", not for "offline_access".
    issueRefreshToken: () => !withholdRefreshTokens,
    rotateRefreshToken: true,
    pkce: { required: () => true },
    features: { devInteractions: { enabled: true }, revocation: { enabled: true } },
  });
  provider.proxy = false;
  for (const event of ['grant.revoked', 'refresh_token.consumed', 'refresh_token.destroyed', 'server_error']) {
    provider.on(event, (subject) => say(`event: ${event} ${typeof subject === 'string' ? '' : subject?.constructor?.name ?? ''}`));
  }
  inner.on('request', provider.callback());
  inner.listen(0, '127.0.0.1', () => {
    front.on('request', (request, response) => {
      handle(request, response).catch((error) => {
        say(`front: ${error.message}`);
        response.writeHead(502).end();
      });
    });
    say(front.address().port);
  });
});
