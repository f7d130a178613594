// SPDX-License-Identifier: MIT
// The web page's weight and speed in Debian's Chromium, each figure beside its reference:
//   - everything the first view loads, uncompressed and gzipped, beside 64 KiB, and what the
//     whole first visit sends, beside 1.25 times that;
//   - the time until the page shows its first password, beside a static page of the same
//     controls without WebAssembly (the page's own first view saved as plain HTML);
//   - one encode or decode call from JavaScript, beside 1 microsecond.
//   node bench/web/bench.mjs SITE [LOADS]
//   VELMAR_BENCH_LANGUAGE=de node bench/web/bench.mjs SITE [LOADS]   a browser set to German:
//     the first password beside the German first view saved as plain HTML, at most 1.2x
import { cpSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { gzipSync } from 'node:zlib';
import { serve } from '../../tools/web/serve.mjs';
import { launch } from '../../tests/web/browser.mjs';

const [site, loadsArgument = '100'] = process.argv.slice(2);
if (!site) {
    console.error('usage: node bench/web/bench.mjs SITE [LOADS]');
    process.exit(2);
}
const loads = Number(loadsArgument);
// The browser's language; the page in another language than English may take a little
// longer to its first password (it shows its body once its texts are in place).
const language = process.env.VELMAR_BENCH_LANGUAGE ?? 'en';
const firstPasswordLimit = language === 'en' ? 1.1 : 1.2;

const KiB = 1024;
const median = values => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
const kib = bytes => `${(bytes / KiB).toFixed(1)} KiB`;

// The 95 % interval of median(a) / median(b), where a[i] and b[i] were measured one after the
// other: resampling the pairs keeps what a moment's load did to both. A fixed seed gives the
// same interval for the same times.
function ratioInterval(a, b, resamples = 2000) {
    let seed = 12345;
    // mulberry32: small, and good enough to pick loads.
    const random = () => {
        seed = (seed + 0x6d2b79f5) | 0;
        let t = Math.imul(seed ^ (seed >>> 15), 1 | seed);
        t = (t + Math.imul(t ^ (t >>> 7), 61 | t)) ^ t;
        return ((t ^ (t >>> 14)) >>> 0) / 2 ** 32;
    };
    const ratios = [];
    for (let r = 0; r < resamples; ++r) {
        const picked = Array.from(a, () => Math.floor(random() * a.length));
        ratios.push(median(picked.map(i => a[i])) / median(picked.map(i => b[i])));
    }
    ratios.sort((x, y) => x - y);
    return [ratios[Math.floor(resamples * 0.025)], ratios[Math.ceil(resamples * 0.975) - 1]];
}

// The moment a page first shows a password: when the box first holds one, the next frame,
// and the task after it, by which that frame has been drawn. Measured the same way for both
// pages: the box holds its password as the parser makes it, and is shown (a page in another
// language than English keeps its body unseen until its texts are in place). Also the moment the page answers
// a choice: when the module has taken the controls over (it listens for the decode form's
// submit), again with its frame.
const firstPasswordProbe = () => {
    const afterFrame = name => requestAnimationFrame(() => setTimeout(() => { window[name] = performance.now(); }));
    const setter = Object.getOwnPropertyDescriptor(HTMLInputElement.prototype, 'value').set;
    let seen = false;
    const check = () => {
        const box = document.getElementById('txtPW');
        if (seen || !box || !box.value || getComputedStyle(box).visibility !== 'visible')
            return;
        seen = true;
        afterFrame('firstPasswordShown');
    };
    Object.defineProperty(HTMLInputElement.prototype, 'value', {
        set(value) { setter.call(this, value); check(); },
        get: Object.getOwnPropertyDescriptor(HTMLInputElement.prototype, 'value').get,
    });
    new MutationObserver(check).observe(document, { childList: true, subtree: true, attributes: true, attributeFilter: ['class'] });
    const listen = EventTarget.prototype.addEventListener;
    EventTarget.prototype.addEventListener = function (type, ...rest) {
        if (type === 'submit' && this.id === 'frmDecode' && window.answers === undefined)
            afterFrame('answers');
        return listen.call(this, type, ...rest);
    };
};

const folder = mkdtempSync(join(tmpdir(), 'velmar-bench-'));
cpSync(site, folder, { recursive: true });
const server = await serve(folder);
// Frames as soon as they are ready, not at the display's rate, so that a frame's time is not
// rounded to 16.7 ms.
const browser = await launch({ args: ['--disable-gpu-vsync', '--disable-frame-rate-limit', `--lang=${language}`, `--accept-lang=${language}`] });

try {
    // Weight: what the first view fetches in a fresh browser profile, by the time the page has
    // loaded (the service worker is registered only then), each file once; then the whole
    // first visit, once the service worker keeps the page for use offline, as the server
    // counted the bytes it sent.
    {
        const context = await browser.createBrowserContext();
        const page = await context.newPage();
        let firstView = [];
        page.on('load', () => { firstView = [...server.requests]; });
        await page.goto(server.url);
        await page.waitForFunction(() => navigator.serviceWorker.controller !== null);
        await new Promise(resolve => { setTimeout(resolve, 2000); });
        let bytes = 0;
        let gzipped = 0;
        const files = new Set(firstView.map(address => new URL(address, server.url).pathname));
        for (const path of files) {
            const body = readFileSync(join(folder, path === '/' ? 'index.html' : path));
            const packed = gzipSync(body, { level: 9 }).length;
            bytes += body.length;
            gzipped += packed;
            console.log(`  ${path.padEnd(22)} ${String(body.length).padStart(6)} bytes, ${String(packed).padStart(6)} gzipped`);
        }
        console.log(`first view       ${kib(bytes)} in ${files.size} files, ${kib(gzipped)} gzipped; at most 64 KiB: ${bytes <= 64 * KiB ? 'yes' : 'NO'}`);
        const ratio = server.sent / bytes;
        console.log(`first visit      ${kib(server.sent)} sent in all, with the service worker's script and its check of the files it keeps: ` +
            `${ratio.toFixed(2)}x the first view; at most 1.25x: ${ratio <= 1.25 ? 'yes' : 'NO'}`);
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
            for (const e of copy.querySelectorAll('script, link[rel="preload"], link[rel="modulepreload"], link[rel="manifest"]'))
                e.remove();
            return `<!DOCTYPE html>\n${copy.outerHTML}`;
        });
        writeFileSync(join(folder, 'static.html'), html);
        await context.close();
    }

    // Time to the first password, first visits alternating between the two pages.
    {
        const times = { page: [], static: [], answers: [] };
        for (let i = 0; i < loads; ++i) {
            for (const [name, path] of [['page', ''], ['static', 'static.html']]) {
                const context = await browser.createBrowserContext();
                const page = await context.newPage();
                await page.evaluateOnNewDocument(firstPasswordProbe);
                await page.goto(server.url + path);
                await page.waitForFunction(() => window.firstPasswordShown !== undefined);
                times[name].push(await page.evaluate(() => window.firstPasswordShown));
                if (name === 'page') {
                    await page.waitForFunction(() => window.answers !== undefined);
                    times.answers.push(await page.evaluate(() => window.answers));
                }
                await context.close();
            }
        }
        const ratio = median(times.page) / median(times.static);
        // How far the ratio itself may be off: on a busy machine one first view differs from
        // the next by more than the two pages do, so the verdict is given only when the 95 %
        // interval of the ratio (bootstrap over the loads' pairs) is wholly on one side of it.
        const [low, high] = ratioInterval(times.page, times.static);
        const verdict = high <= firstPasswordLimit ? 'yes' : low > firstPasswordLimit ? 'NO' : 'cannot tell at this many loads';
        console.log(`first password   ${median(times.page).toFixed(1)} ms from navigation, static page of the same controls ` +
            `${median(times.static).toFixed(1)} ms: ${ratio.toFixed(2)}x, 95 % interval ${low.toFixed(2)}-${high.toFixed(2)}x ` +
            `(medians of ${loads}, browser in ${language}); at most ${firstPasswordLimit}x: ${verdict}`);
        console.log(`answers a choice ${median(times.answers).toFixed(1)} ms from navigation (the module has taken the controls over)`);
    }

    // One call from JavaScript, through the page's own module: text in, text out. Timed by the
    // processor time of the page's main thread (Chromium's ThreadTime), which a busy machine
    // does not stretch as it does the clock, and by the clock too.
    {
        const context = await browser.createBrowserContext();
        const page = await context.newPage();
        await page.goto(server.url);
        await page.waitForFunction(() => document.getElementById('txtPW').value !== '');
        const cdp = await page.createCDPSession();
        await cdp.send('Performance.enable', { timeDomain: 'threadTicks' });
        const threadTime = async () => (await cdp.send('Performance.getMetrics')).metrics.find(m => m.name === 'ThreadTime').value;
        await page.evaluate(async () => {
            const { Codec } = await import('./codec.js');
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
                decodePassword: i => { sink += codec.decode(passwords[i % passwords.length], codec.decoders.password) ? 1 : 0; },
                decodePasswordBits: i => { sink += codec.decode(passwords[i % passwords.length], codec.decoders.passwordBits) ? 1 : 0; },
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
            await page.evaluate((n, c) => window.timeCalls(n, c), name, count / 10); // warm up
            const before = await threadTime();
            const wall = await page.evaluate((n, c) => window.timeCalls(n, c), name, count);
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
