// An OpenID Connect provider of another make, for the client's tests. Prints its port once it listens.
//     node IndependentProvider.mjs <client id> <client secret>
import http from 'node:http';
import Provider from 'oidc-provider';

const [clientId, clientSecret] = process.argv.slice(2);

const environments = {
  a: { id: 'east', description: 'East', scopes: ['metro'], custom_attributes: { hsu: 'http://127.0.0.1:9/hub' } },
};

const server = http.createServer();
server.listen(0, '127.0.0.1', () => {
  const issuer = `http://127.0.0.1:${server.address().port}`;
  const provider = new Provider(issuer, {
    clients: [{
      client_id: clientId,
      client_secret: clientSecret,
      application_type: 'native',
      redirect_uris: ['tambrelauth://callback'],
      grant_types: ['authorization_code', 'refresh_token'],
      response_types: ['code'],
      token_endpoint_auth_method: 'client_secret_basic',
    }],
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
        given_name: 'Ada',
        custom_hash: 'h1',
        instance_type: '1',
        environments,
      }),
    }),
    // The client asks for "refresh_token", not for "offline_access".
    issueRefreshToken: () => true,
    pkce: { required: () => true },
    features: { devInteractions: { enabled: true } },
  });
  provider.proxy = false;
  server.on('request', provider.callback());
  console.log(server.address().port);
});
