// SPDX-License-Identifier: MIT
// The server that the page's tests and its benchmark serve the site with (VELMAR_SERVER):
//   node    Node's, tools/web/serve.mjs (the default), which a test can make act as one
//           static host or another
//   nginx   Debian's nginx with the site's shipped configuration, the one the web build
//           leaves beside the site (build-web/nginx/velmar.conf for build-web/site;
//           VELMAR_NGINX_CONFIG names another)
import { join } from 'node:path';
import { serve } from '../../tools/web/serve.mjs';
import { serveWithNginx } from '../../tools/web/nginx.mjs';

export const serverName = process.env.VELMAR_SERVER ?? 'node';
if (!['node', 'nginx'].includes(serverName))
    throw new Error(`VELMAR_SERVER=${serverName}: node or nginx`);

// The nginx configuration for a site built in `site`.
export const nginxConfig = site => process.env.VELMAR_NGINX_CONFIG ?? join(site, '../nginx/velmar.conf');

// Serves folder, a copy of the built site or the site itself, with the chosen server:
// resolves to { url, requests, sent, close() } (see tools/web/serve.mjs). nodeOptions are the
// Node server's (its Cache-Control, its types); nginx is configured by the site's file alone.
export function serveSite(folder, nodeOptions = {}, name = serverName) {
    const site = process.env.VELMAR_SITE ?? folder;
    return name === 'nginx' ? serveWithNginx(folder, nginxConfig(site)) : serve(folder, 0, nodeOptions);
}
