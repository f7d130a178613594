// SPDX-License-Identifier: MIT
// The web page's weight and speed in Debian's Chromium, each figure beside its reference:
//   - everything the first view loads, uncompressed and gzipped, beside 64 KiB;
//   - the time until the page shows its first password, beside a static page of the same
//     controls without WebAssembly (the page's own first view saved as plain HTML);
//   - one encode or decode call from JavaScript, beside 1 microsecond.
//   node bench/web/bench.mjs SITE [LOADS]
import { cpSync, mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { gzipSync } from 'node:zlib';
import { serve } from '../../tools/web/serve.mjs';

// The service worker's own requests are reported like the page's only with this set.
process.env.PW_EXPERIMENTAL_SERVICE_WORKER_NETWORK_EVENTS = '1';

const [site, loadsArgument = '25'] = process.argv.slice(2);
if (!site) {
    console.error('usage: node bench/web/bench.mjs SITE [LOADS]');
    process.exit(2);
}
const loads = Number(loadsArgument);
const require = createRequire(new URL('../../tests/web/package.json', import.meta.url));
const { chromium } = require('playwright-core');

const KiB = 1024;
const median = values => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
const kib = bytes => `${(bytes / KiB).toFixed(1)} KiB`;

// The moment a page first shows a password: when the box first holds one, the next frame,
// and the task after it, by which that frame has been drawn. Measured the same way for both
// pages: the static page's box holds its password as the parser makes it.
const firstPasswordProbe = () => {
    const setter = Object.getOwnPropertyDescriptor(HTMLInputElement.prototype, 'value').set;
    let seen = false;
    const check = () => {
        const box = document.getElementById('txtPW');
        if (seen || !box || !box.value)
            return;
        seen = true;
        requestAnimationFrame(() => setTimeout(() => { window.firstPasswordShown = performance.now(); }));
    };
    Object.defineProperty(HTMLInputElement.prototype, 'value', {
        set(value) { setter.call(this, value); check(); },
        get: Object.getOwnPropertyDescriptor(HTMLInputElement.prototype, 'value').get,
    });
    new MutationObserver(check).observe(document, { childList: true, subtree: true });
};

const folder = mkdtempSync(join(tmpdir(), 'velmar-bench-'));
cpSync(site, folder, { recursive: true });
const server = await serve(folder);
const browser = await chromium.launch({
    executablePath: process.env.CHROMIUM ?? '/usr/bin/chromium',
    args: [...(process.getuid?.() === 0 ? ['--no-sandbox'] : []),
        '--disable-background-networking', '--disable-component-update', '--disable-sync', '--no-first-run',
        // Frames as soon as they are ready, not at the display's rate, so that a frame's time
        // is not rounded to 16.7 ms.
        '--disable-gpu-vsync', '--disable-frame-rate-limit'],
});

try {
    // Weight: what the first view fetches in a fresh browser profile, each file once, and the
    // service worker's script; the service worker then fetches the same files once more for
    // its cache, after the first view.
    {
        const context = await browser.newContext();
        const responses = [];
        const listen = response => responses.push(response);
        context.on('response', listen);
        const page = await context.newPage();
        await page.goto(server.url);
        await page.waitForFunction(() => document.getElementById('txtPW').value !== '');
        await page.waitForFunction(() => navigator.serviceWorker.controller !== null);
        context.off('response', listen);
        const firstView = new Map();
        let cached = 0;
        for (const response of responses) {
            const path = new URL(response.url()).pathname;
            const body = await response.body();
            if (response.request().serviceWorker() && !path.endsWith('/sw.js'))
                cached += body.length;
            else if (!firstView.has(path))
                firstView.set(path, body);
        }
        let bytes = 0;
        let gzipped = 0;
        for (const [path, body] of firstView) {
            const packed = gzipSync(body, { level: 9 }).length;
            bytes += body.length;
            gzipped += packed;
            console.log(`  ${path.padEnd(22)} ${String(body.length).padStart(6)} bytes, ${String(packed).padStart(6)} gzipped`);
        }
        console.log(`first view       ${kib(bytes)} in ${firstView.size} files, ${kib(gzipped)} gzipped; at most 64 KiB: ${bytes <= 64 * KiB ? 'yes' : 'NO'}`);
        console.log(`                 then ${kib(cached)} fetched again into the service worker's cache for use offline`);
        // Saved as plain HTML, the first view is the reference page: the same controls and
        // stylesheet, the password in its box, no script and no WebAssembly.
        const html = await page.evaluate(() => {
            for (const option of document.querySelectorAll('option'))
                option.toggleAttribute('selected', option.selected);
            for (const radio of document.querySelectorAll('input[type="radio"]'))
                radio.toggleAttribute('checked', radio.checked);
            const box = document.getElementById('txtPW');
            box.setAttribute('value', box.value);
            const copy = document.documentElement.cloneNode(true);
            for (const e of copy.querySelectorAll('script, link[rel="preload"], link[rel="manifest"]'))
                e.remove();
            return `<!DOCTYPE html>\n${copy.outerHTML}`;
        });
        writeFileSync(join(folder, 'static.html'), html);
        await context.close();
    }

    // Time to the first password, first visits alternating between the two pages.
    {
        const times = { page: [], static: [] };
        for (let i = 0; i < loads; ++i) {
            for (const [name, path] of [['page', ''], ['static', 'static.html']]) {
                const context = await browser.newContext();
                await context.addInitScript(firstPasswordProbe);
                const page = await context.newPage();
                await page.goto(server.url + path);
                await page.waitForFunction(() => window.firstPasswordShown !== undefined);
                times[name].push(await page.evaluate(() => window.firstPasswordShown));
                await context.close();
            }
        }
        const ratio = median(times.page) / median(times.static);
        console.log(`first password   ${median(times.page).toFixed(1)} ms from navigation, static page of the same controls ` +
            `${median(times.static).toFixed(1)} ms: ${ratio.toFixed(2)}x (medians of ${loads}); at most 1.2x: ${ratio <= 1.2 ? 'yes' : 'NO'}`);
    }

    // One call from JavaScript, through the page's own module: text in, text out. Timed by the
    // processor time of the page's main thread (Chromium's ThreadTime), which a busy machine
    // does not stretch as it does the clock, and by the clock too.
    {
        const context = await browser.newContext();
        const page = await context.newPage();
        await page.goto(server.url);
        await page.waitForFunction(() => document.getElementById('txtPW').value !== '');
        const cdp = await context.newCDPSession(page);
        await cdp.send('Performance.enable', { timeDomain: 'threadTicks' });
        const threadTime = async () => (await cdp.send('Performance.getMetrics')).metrics.find(m => m.name === 'ThreadTime').value;
        await page.evaluate(async () => {
            const { Codec, DecodePassword, DecodePasswordBits } = await import('./velmar.js');
            const codec = await Codec.load(fetch('velmar.wasm'));
            const records = [];
            for (let c = 0; c < codec.circuitNames.length; ++c)
                for (let w = 0; w <= codec.maxWins; ++w)
                    for (let l = 0; l <= codec.maxLosses; ++l)
                        for (let k = 0; k <= codec.maxKos; ++k)
                            records.push([c, w, l, k]);
            const passwords = records.map(([c, w, l, k]) => codec.encode(c, w, l, k));
            const misread = passwords.map(p => p.replace(/.$/, d => String((Number(d) + 1) % 10)));
            let sink = 0;
            window.calls = {
                encode: i => { const [c, w, l, k] = records[i % records.length]; sink += codec.encode(c, w, l, k).length; },
                decodePassword: i => { sink += codec.decode(passwords[i % passwords.length], DecodePassword) ? 1 : 0; },
                decodePasswordBits: i => { sink += codec.decode(passwords[i % passwords.length], DecodePasswordBits) ? 1 : 0; },
                repair: i => { sink += codec.repair(misread[(i * 37) % misread.length]).length; },
            };
            window.timeCalls = (name, count) => {
                const call = window.calls[name];
                const start = performance.now();
                for (let i = 0; i < count; ++i)
                    call(i);
                return performance.now() - start;
            };
        });
        for (const [name, count] of [['encode', 1_000_000], ['decodePassword', 1_000_000], ['decodePasswordBits', 1_000_000], ['repair', 2000]]) {
            await page.evaluate(([n, c]) => window.timeCalls(n, c), [name, count / 10]); // warm up
            const before = await threadTime();
            const wall = await page.evaluate(([n, c]) => window.timeCalls(n, c), [name, count]);
            const processor = (await threadTime() - before) * 1e9 / count;
            const clock = wall * 1e6 / count;
            if (name === 'repair') {
                console.log(`repair          ${(processor / 1000).toFixed(1).padStart(6)} µs per misread password (processor time; ${(clock / 1000).toFixed(1)} µs by the clock)`);
            } else {
                console.log(`${name.padEnd(18)}${processor.toFixed(0).padStart(5)} ns per call (processor time; ${clock.toFixed(0)} ns by the clock); under 1 µs: ${processor < 1000 ? 'yes' : 'NO'}`);
            }
        }
        await context.close();
    }
} finally {
    await browser.close();
    await server.close();
    rmSync(folder, { recursive: true, force: true });
}
