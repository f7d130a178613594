// SPDX-License-Identifier: MIT
// Serves a folder with Debian's nginx and the site's shipped configuration
// (build-web/nginx/velmar.conf), on 127.0.0.1, as a publisher's server would: for the page's
// tests and benchmark, which start and stop it, and for a look. Nothing outside a folder of
// its own is used: its own nginx.conf, pid file, logs and temporary folders, a free loopback
// port, no root needed, /etc/nginx only read (mime.types).
//   node tools/web/nginx.mjs FOLDER CONFIG [PORT]
//   NGINX=/usr/sbin/nginx   the nginx to run
import { spawn } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { createServer } from 'node:net';
import { tmpdir } from 'node:os';
import { join, resolve } from 'node:path';
import { pathToFileURL } from 'node:url';

const nginx = process.env.NGINX ?? '/usr/sbin/nginx';
// The address asked until nginx answers, which no site holds.
const probe = '/.velmar-nginx-started';

// A port that is free now; nginx may still find it taken, and then another is tried.
const freePort = () => new Promise((done, fail) => {
    const probe = createServer();
    probe.once('error', fail);
    probe.listen(0, '127.0.0.1', () => {
        const { port } = probe.address();
        probe.close(() => done(port));
    });
});

// The shipped site file with the three lines a publisher changes made this server's.
function siteFile(config, folder, port) {
    let text = readFileSync(config, 'utf8');
    for (const [directive, value] of [['listen', `127.0.0.1:${port}`], ['server_name', '127.0.0.1'], ['root', JSON.stringify(resolve(folder))]]) {
        const line = new RegExp(`^(\\s*)${directive} [^;\\n]*;(.*# here)$`, 'm');
        if (!line.test(text))
            throw new Error(`${config}: no "${directive} ...; # here" line`);
        text = text.replace(line, `$1${directive} ${value};$2`);
    }
    return text;
}

// Starts nginx serving folder with config; resolves to { url, requests, sent, close() } once it
// answers, as tools/web/serve.mjs does: requests lists every request's address in the order
// they came, sent counts the bytes of the bodies sent (compressed, as they went), both read
// from nginx's access log.
export async function serveWithNginx(folder, config, port = 0) {
    const home = mkdtempSync(join(tmpdir(), 'velmar-nginx-'));
    const log = join(home, 'access.log');
    writeFileSync(log, '');
    // Stopped and removed when this process ends, if not before; the log stays readable
    // after close().
    let running = null;
    process.once('exit', () => {
        running?.kill('SIGKILL');
        rmSync(home, { recursive: true, force: true });
    });
    // Ended by a signal, Node runs no exit handlers: nginx is stopped first.
    for (const [signal, number] of [['SIGINT', 2], ['SIGTERM', 15], ['SIGHUP', 1]])
        process.once(signal, () => process.exit(128 + number));
    for (let attempt = 1; ; attempt++) {
        const chosen = port || await freePort();
        writeFileSync(join(home, 'site.conf'), siteFile(config, folder, chosen));
        writeFileSync(join(home, 'nginx.conf'), `daemon off;
worker_processes 1;
${process.getuid?.() === 0
    // Started by root, nginx hands its workers to nobody, who may not read a test's private
    // folder: they stay root, as they stay the user who started nginx otherwise.
    ? 'user root;' : ''}
pid ${home}/nginx.pid;
error_log ${home}/error.log warn;
events { worker_connections 64; }
http {
    include /etc/nginx/mime.types;
    default_type application/octet-stream;
    sendfile on;
    client_body_temp_path ${home}/body;
    proxy_temp_path ${home}/proxy;
    fastcgi_temp_path ${home}/fastcgi;
    uwsgi_temp_path ${home}/uwsgi;
    scgi_temp_path ${home}/scgi;
    log_format velmar '$request_uri $status $body_bytes_sent';
    access_log ${log} velmar;
    log_not_found off;
    include ${home}/site.conf;
}
`);
        const child = spawn(nginx, ['-p', home, '-c', join(home, 'nginx.conf'), '-e', join(home, 'error.log')],
            { stdio: ['ignore', 'ignore', 'pipe'] });
        running = child;
        let stderr = '';
        child.stderr.on('data', chunk => { stderr += chunk; });
        const exited = new Promise(done => child.once('exit', (code, signal) => done({ code, signal })));
        child.once('error', error => { stderr += String(error); });
        const url = `http://127.0.0.1:${chosen}/`;
        // It answers, as its own log says (another server may hold the port), or it ends (a port
        // taken in between, a configuration it refuses).
        const deadline = Date.now() + 60_000;
        let ended = null;
        exited.then(result => { ended = result; });
        while (!ended) {
            try {
                await fetch(new URL(probe, url), { method: 'HEAD' });
            } catch {
                // Not listening yet.
            }
            if (readFileSync(log, 'utf8').includes(`${probe} `))
                break;
            if (Date.now() > deadline) {
                child.kill('SIGKILL');
                throw new Error(`nginx did not answer at ${url} within a minute`);
            }
            await new Promise(done => { setTimeout(done, 50); });
        }
        if (ended) {
            let errors = stderr;
            try {
                errors += readFileSync(join(home, 'error.log'), 'utf8');
            } catch {
                // nginx stopped before it opened its log; stderr says why.
            }
            if (!port && attempt < 5 && /Address already in use/.test(errors))
                continue;
            throw new Error(`nginx ended (${JSON.stringify(ended)}):\n${errors}`);
        }
        // The requests that asked whether it answers are not the site's visitors'.
        const entries = () => readFileSync(log, 'utf8').split('\n').filter(Boolean).map(line => line.split(' '))
            .filter(([address]) => address !== probe);
        return {
            url,
            home,
            get requests() { return entries().map(([address]) => address); },
            get sent() { return entries().reduce((sum, [, , bytes]) => sum + Number(bytes), 0); },
            close: async () => {
                if (ended)
                    return;
                child.kill('SIGTERM');
                await exited;
                running = null;
            },
        };
    }
}

if (process.argv[1] && import.meta.url === pathToFileURL(process.argv[1]).href) {
    const [folder, config, port = '8000'] = process.argv.slice(2);
    if (!folder || !config) {
        console.error('usage: node nginx.mjs FOLDER CONFIG [PORT]');
        process.exit(2);
    }
    const site = await serveWithNginx(folder, config, Number(port));
    console.log(`Serving ${resolve(folder)} with nginx and ${config} at ${site.url} (Ctrl+C stops)`);
}
