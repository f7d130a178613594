// SPDX-License-Identifier: MIT
// Serves a folder over HTTP on 127.0.0.1, as a static host would: for a look at the web page
// (scripts/build-web.sh --serve) and for its tests and benchmark, which start and stop it.
//   node tools/web/serve.mjs FOLDER [PORT]
import { createServer } from 'node:http';
import { readFile, stat } from 'node:fs/promises';
import { extname, join, normalize, resolve, sep } from 'node:path';
import { pathToFileURL } from 'node:url';

const types = {
    '.html': 'text/html; charset=utf-8',
    '.js': 'text/javascript; charset=utf-8',
    '.mjs': 'text/javascript; charset=utf-8',
    '.css': 'text/css; charset=utf-8',
    '.wasm': 'application/wasm',
    '.svg': 'image/svg+xml',
    '.webmanifest': 'application/manifest+json',
    '.json': 'application/json',
    '.png': 'image/png',
};

// Starts serving folder; resolves to { url, requests, close() } once it listens. requests
// lists every request's path in the order they came.
export async function serve(folder, port = 0) {
    const root = resolve(folder);
    const requests = [];
    const server = createServer(async (request, response) => {
        requests.push(request.url);
        let path;
        try {
            path = decodeURIComponent(new URL(request.url, 'http://localhost').pathname);
        } catch {
            response.writeHead(400, { 'Content-Type': 'text/plain' }).end('Bad request\n');
            return;
        }
        let file = normalize(join(root, path));
        if (file !== root && !file.startsWith(root + sep)) {
            response.writeHead(403).end();
            return;
        }
        try {
            if ((await stat(file)).isDirectory())
                file = join(file, 'index.html');
            const body = await readFile(file);
            response.writeHead(200, {
                'Content-Type': types[extname(file)] ?? 'application/octet-stream',
                'Content-Length': body.length,
                'Cache-Control': 'no-cache',
            });
            response.end(request.method === 'HEAD' ? undefined : body);
        } catch {
            response.writeHead(404, { 'Content-Type': 'text/plain' }).end('Not found\n');
        }
    });
    await new Promise((done, fail) => {
        server.once('error', fail);
        server.listen(port, '127.0.0.1', done);
    });
    server.keepAliveTimeout = 1000;
    return {
        url: `http://127.0.0.1:${server.address().port}/`,
        requests,
        close: () => new Promise(done => {
            server.close(done);
            server.closeAllConnections();
        }),
    };
}

if (import.meta.url === pathToFileURL(process.argv[1]).href) {
    const [folder, port = '8000'] = process.argv.slice(2);
    if (!folder) {
        console.error('usage: node serve.mjs FOLDER [PORT]');
        process.exit(2);
    }
    const site = await serve(folder, Number(port));
    console.log(`Serving ${resolve(folder)} at ${site.url} (Ctrl+C stops)`);
}
