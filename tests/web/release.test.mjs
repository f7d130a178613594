// SPDX-License-Identifier: MIT
// A new release reaching the page's visitors, against a server whose site changes between
// visits, served as static hosts serve it: once with Cache-Control: max-age=600, once with no
// Cache-Control and old Last-Modified dates (which lets a browser keep a file for months); or,
// with VELMAR_SERVER=nginx, by Debian's nginx with the site's shipped configuration (the
// versioned files kept a year, the rest revalidated; tests/web/server.mjs).
// A returning visitor sees the new release on the next visit, a tab left open on the old one
// is offered a reload, and the page still works offline afterwards. Also: what a first visit
// costs against the first view, and addresses that are not the page's.
//   VELMAR_SITE=build-web/site VELMAR_BROWSER=chromium node --test tests/web/release.test.mjs
// The second release is made as the web build makes a release: web/site.mjs finishes a site
// from the template the build filled (build-web/index.template.html, beside the site).
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { appendFileSync, cpSync, existsSync, mkdtempSync, readdirSync, readFileSync, rmSync, statSync, utimesSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, test } from 'node:test';
import { fileURLToPath, pathToFileURL } from 'node:url';
import { browserName, isWebKit, launch } from './browser.mjs';
import { serverName, serveSite } from './server.mjs';

const here = fileURLToPath(new URL('.', import.meta.url));
const source = join(here, '../..');
const site = process.env.VELMAR_SITE;
assert.ok(site, 'set VELMAR_SITE to the built site (build-web/site)');
const template = join(site, '../index.template.html');
const { wordsIn } = await import(pathToFileURL(join(site, 'words.js')).href);
// The page's English, from the texts that the build gave texts.js (its first line).
const textsScript = readFileSync(join(site, 'texts.js'), 'utf8');
const words = wordsIn(JSON.parse(textsScript.slice(textsScript.indexOf('=') + 1, textsScript.indexOf(';\n'))).en);
// The languages besides English that the build gave the site, by their files' addresses.
const otherLanguages = Object.keys(JSON.parse(textsScript.match(/self\.velmarTextFiles \?\?= (\{.*?\});\n/)[1]));

const timeout = 300_000;
const scratch = mkdtempSync(join(tmpdir(), 'velmar-release-'));
after(() => rmSync(scratch, { recursive: true, force: true }));

let made = 0;
// A copy of the built site, its files dated `date` when one is given.
function copyOfSite(date) {
    const copy = join(scratch, `site-${++made}`);
    cpSync(site, copy, { recursive: true });
    if (date)
        dateFiles(copy, date);
    return copy;
}

function dateFiles(folder, date) {
    for (const file of readdirSync(folder))
        utimesSync(join(folder, file), date, date);
}

// The next release of a site: a changed stylesheet, which changes its version in index.html,
// the release's name and the worker. It is made aside, then put in place file by file, as an
// upload would, with its own dates.
function release(served, date) {
    const next = join(scratch, `site-${++made}`);
    cpSync(served, next, { recursive: true });
    appendFileSync(join(next, 'velmar.css'), `\n:root { --release: ${made}; }\n`);
    execFileSync(process.execPath, [join(source, 'web/site.mjs'), next, template, join(source, 'web/sw.js'),
        join(source, 'i18n'), join(source, 'web/pagetexts.js'), join(source, 'web/language.js'), otherLanguages.join(',')]);
    if (date)
        dateFiles(next, date);
    cpSync(next, served, { recursive: true, preserveTimestamps: true });
    return readFileSync(join(next, 'index.html'), 'utf8').match(/data-release="(\w+)"/)[1];
}

// A page once the module has taken it over: the wins list answers.
async function visit(page, url) {
    await page.goto(url);
    await page.waitForFunction(() => {
        const wins = document.getElementById('cboWins');
        const box = document.getElementById('txtPW');
        const before = box.value;
        wins.value = '1';
        wins.dispatchEvent(new Event('change', { bubbles: true }));
        const changed = box.value !== before;
        wins.value = '0';
        wins.dispatchEvent(new Event('change', { bubbles: true }));
        return changed;
    }, { polling: 100, timeout: 30_000 });
    return page.evaluate(() => document.documentElement.dataset.release);
}

// The release that the registration's active worker keeps and answers with: the page can ask
// it. (Not the page's controller: a page still loading when a new worker takes the pages over
// may stay with the worker it loaded under, which then answers nothing. A worker being
// replaced may not answer either: null after a few seconds, and the question can be asked
// again.)
const keptRelease = page => page.evaluate(() => new Promise(resolve => {
    navigator.serviceWorker.addEventListener('message', event => resolve(event.data.release), { once: true });
    navigator.serviceWorker.getRegistration().then(registration => registration?.active?.postMessage('release'));
    setTimeout(() => resolve(null), 5000);
}));

// A worker installs a release by fetching all its files, which takes a while on a busy machine.
// (When it does not, the failure says where the page's registration stands.)
async function waitForWorker(page, release, server) {
    await page.waitForFunction(() => navigator.serviceWorker.controller !== null, { timeout: 30_000 });
    const deadline = Date.now() + 60_000;
    let kept;
    while ((kept = await keptRelease(page)) !== release) {
        if (Date.now() > deadline) {
            const registration = await page.evaluate(async () => {
                const r = await navigator.serviceWorker.getRegistration();
                const state = worker => worker && `${worker.state} ${new URL(worker.scriptURL).pathname}`;
                return { installing: state(r?.installing), waiting: state(r?.waiting), active: state(r?.active) };
            });
            assert.fail(`the worker did not take up release ${release} within a minute: it answers ${kept}; ` +
                `the registration: ${JSON.stringify(registration)}; the server was last asked for ${server?.requests.slice(-20).join(' ')}`);
        }
        await new Promise(resolve => { setTimeout(resolve, 100); });
    }
}

const hosts = serverName === 'nginx' ? [{ name: 'nginx with the shipped configuration' }] : [
    { name: 'Cache-Control: max-age=600', options: { cacheControl: 'max-age=600' } },
    // Files from years ago, no Cache-Control: a browser may keep them for a tenth of their age.
    { name: 'old Last-Modified dates and no Cache-Control', options: { cacheControl: null },
      dates: [new Date('2020-01-01T00:00:00Z'), new Date('2021-01-01T00:00:00Z')] },
];

// WebKit's driver has once, on a busy machine, stopped answering in the middle of this
// scenario, with the page in no state the test could see: a stall of the driver's (no answer,
// or a page load given up) is said with the driver's last commands, and the scenario runs once
// more in a new browser. Any other failure, and a second stall, fails the test.
async function runScenario(t, scenario) {
    for (let attempt = 1; ; ++attempt) {
        try {
            return await scenario();
        } catch (error) {
            if (!isWebKit || !error.stalled || attempt > 1)
                throw error;
            t.diagnostic(`WebKit's driver stalled; the scenario runs again in a new browser: ${error.message}`);
        }
    }
}

for (const host of hosts) {
    test(`a new release reaches returning visitors and open tabs, and works offline (${host.name})`, { timeout }, t => runScenario(t, async () => {
        const served = copyOfSite(host.dates?.[0]);
        const server = await serveSite(served, host.options);
        const browser = await launch();
        try {
            const first = await browser.newPage();
            const old = await visit(first, server.url);
            await waitForWorker(first, old, server);

            // The visitor comes back later: the page is opened again, from the kept copy or not.
            const back = await browser.newPage();
            assert.equal(await visit(back, server.url), old);
            await back.close();

            const next = release(served, host.dates?.[1]);
            assert.notEqual(next, old);

            // The visitor comes back after the release: the page comes from the server, new,
            // while the old release's worker still controls it until the new one takes over.
            // The page is the newest release: it offers no reload, then or after the takeover.
            const again = await browser.newPage();
            assert.equal(await visit(again, server.url), next);
            assert.equal(await again.evaluate(() => getComputedStyle(document.documentElement).getPropertyValue('--release').trim()),
                String(made));
            await waitForWorker(again, next, server);
            // (The page's own question to the new worker was asked before the test's.)
            assert.equal(await keptRelease(again), next);
            assert.equal(await again.$eval('#lblUpdate', line => line.hidden), true, 'a page of the newest release offers a reload');

            // A tab left open on the old release is offered the new one (the new worker takes
            // it over; a tab not looked at since asks the worker's registration to update when
            // it is looked at again).
            await first.evaluate(() => navigator.serviceWorker.getRegistration().then(r => r.update()));
            await first.waitForSelector('#lblUpdate:not([hidden])', { timeout: 30_000 });
            assert.equal(await first.$eval('#lblUpdate', line => line.textContent), `${words.updateReady} ${words.reload}`);
            assert.equal(await first.$eval('#lblUpdate', line => line.getAttribute('role')), 'status');
            assert.equal(await first.evaluate(() => document.documentElement.dataset.release), old,
                'the open tab stays as it was until the visitor reloads it');
            assert.equal(await again.$eval('#lblUpdate', line => line.hidden), true);

            // Reload, in the tab that offered it, brings the new release without its notice.
            await first.bringToFront();
            await Promise.all([first.waitForNavigation(), first.click('#lblUpdate button')]);
            assert.equal(await first.evaluate(() => document.documentElement.dataset.release), next);
            assert.equal(await first.$eval('#lblUpdate', line => line.hidden), true);

            // Offline, the new release is what opens, and it works.
            await server.close();
            const offline = await browser.newPage();
            assert.equal(await visit(offline, server.url), next);
            assert.equal(await offline.evaluate(() => getComputedStyle(document.documentElement).getPropertyValue('--release').trim()),
                String(made));
        } finally {
            await browser.close();
            await server.close();
        }
    }));
}

test('a first visit costs little more than its first view; other addresses are the server\'s', { timeout, skip: isWebKit && 'WebDriver does not tell the test when the page has loaded while it loads (the load event), which divides the first view from the rest' }, async () => {
    const served = copyOfSite();
    const server = await serveSite(served);
    const browser = await launch();
    try {
        const page = await browser.newPage();
        // What the first view loads is sent by the time the page has loaded: the worker is
        // registered only after that.
        let firstView = 0;
        page.on('load', () => { firstView = server.sent; });
        await visit(page, server.url);
        await page.waitForFunction(() => document.readyState === 'complete');
        const release = await page.evaluate(() => document.documentElement.dataset.release);
        await waitForWorker(page, release, server);
        // The browser may fetch the manifest and icons a little later; give it the time.
        await new Promise(resolve => { setTimeout(resolve, 2000); });
        // As sent: nginx sends the gzipped copies beside the files.
        // The page's script and the modules it imports.
        const modules = ['velmar.js', ...[...readFileSync(join(served, 'velmar.js'), 'utf8')
            .matchAll(/from\s*"\.\/([\w-]+\.js)\?/g)].map(([, file]) => file)];
        assert.ok(modules.includes('codec.js'), modules.join(' '));
        const files = ['index.html', ...modules, 'velmar.css', 'velmar.wasm'];
        const sentSize = file => statSync(join(served, serverName === 'nginx' && existsSync(join(served, `${file}.gz`)) ? `${file}.gz` : file)).size;
        const sizes = files.reduce((sum, file) => sum + sentSize(file), 0);
        assert.ok(firstView >= sizes, `the first view sent ${firstView} bytes, its files are ${sizes}`);
        console.log(`# first view ${firstView} bytes, whole first visit ${server.sent} bytes ` +
            `(${(server.sent / firstView).toFixed(2)}x): ${server.requests.join(' ')}`);
        assert.ok(server.sent <= 1.25 * firstView, `a first visit sent ${server.sent} bytes for a first view of ${firstView}`);

        // Addresses that are not the page's or its files go to the server, which has them
        // or not, as without the worker.
        for (const [address, status] of [['a/b/c', 404], ['velmar/', 404], ['velmar.css', 200], ['index.html?x', 200]]) {
            const response = await page.goto(`${server.url}${address}`);
            assert.equal(response.status(), status, address);
        }
        const unknownCount = server.requests.filter(path => path === '/a/b/c').length;
        assert.equal(unknownCount, 1, 'the unknown address was asked of the server');
    } finally {
        await browser.close();
        await server.close();
    }
});

console.log(`# in ${browserName}, served by ${serverName}`);
