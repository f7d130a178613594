// SPDX-License-Identifier: MIT
// Debian's WebKitGTK (its MiniBrowser, Safari's engine) for the page's tests, driven through
// Debian's WebKitWebDriver over W3C WebDriver, on a virtual display (Xvfb) that this file
// starts, with the browser and page calls of puppeteer-core that the tests use, so that one
// test file runs in all three engines (browser.mjs). WebDriver's plain HTTP protocol needs no
// client package: fetch speaks it.
//
// What WebDriver cannot do, and so the tests cannot check in WebKit (they say so where they
// skip): run a script before the page's own (puppeteer's evaluateOnNewDocument), read the
// browser's console or its network requests (WebKitWebDriver offers neither, nor WebDriver
// BiDi), and read the accessibility tree or set permissions (Chromium's DevTools protocol).
// Console messages from the page's scripts after a load are caught by a listener put into the
// page (consoleListener); warnings of the engine's own during a load are not seen.
//
// A MiniBrowser window is never narrower than its toolbar (447 pixels): a narrower viewport is
// an iframe of that size in a page of its own (a data: address), and the page's tests run in
// the frame. Text size is WebKit's default-font-size setting, from a configuration file; the
// dark colour scheme MiniBrowser's --dark-mode; the reader's languages the environment's
// LANGUAGE; no WebAssembly JavaScriptCore's JSC_useWebAssembly.
import { spawn } from 'node:child_process';
import { mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { createServer } from 'node:net';
import { tmpdir } from 'node:os';
import { join } from 'node:path';

const miniBrowser = process.env.WEBKIT_MINIBROWSER ?? '/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser';
const driverProgram = process.env.WEBKIT_WEBDRIVER ?? '/usr/bin/WebKitWebDriver';
// The narrowest window MiniBrowser makes, with room to spare.
const narrowestWindow = 500;
// How long a page may take to load, and how long the test waits for the driver's answer.
const sessionTimeouts = { script: 30_000, pageLoad: 60_000, implicit: 0 };
const driverPatience = 90_000;
const sleep = ms => new Promise(resolve => { setTimeout(resolve, ms); });

const freePort = () => new Promise((resolve, reject) => {
    const probe = createServer();
    probe.on('error', reject);
    probe.listen(0, '127.0.0.1', () => {
        const { port } = probe.address();
        probe.close(() => resolve(port));
    });
});

// One virtual display for the process, started on first use, on a display number it finds
// free (Xvfb's -displayfd).
let display = null;
async function virtualDisplay() {
    if (display)
        return display;
    display = new Promise((resolve, reject) => {
        const xvfb = spawn('Xvfb', ['-displayfd', '1', '-screen', '0', '1280x1024x24', '-nolisten', 'tcp'],
            { stdio: ['ignore', 'pipe', 'ignore'] });
        let number = '';
        xvfb.stdout.on('data', data => {
            number += data;
            if (number.includes('\n')) {
                // The display lives as long as the tests and ends with them: nothing of it
                // keeps the process waiting once they are done.
                xvfb.stdout.destroy();
                xvfb.unref();
                resolve({ name: `:${number.trim()}`, process: xvfb });
            }
        });
        xvfb.on('error', reject);
        xvfb.on('exit', code => reject(new Error(`Xvfb exited with ${code}`)));
        process.on('exit', () => xvfb.kill());
    });
    return display;
}

// An error of the driver's. stalled: the driver gave no answer, or gave up on a page's load.
export class WebDriverError extends Error {
    constructor(message, stalled = false) {
        super(message);
        this.stalled = stalled;
    }
}

// A console listener put into a page: its warnings and errors, and errors not caught.
const consoleListener = `
if (!window.velmarConsole) {
    window.velmarConsole = [];
    for (const type of ['warn', 'error']) {
        const original = console[type].bind(console);
        console[type] = (...parts) => { window.velmarConsole.push(type + ': ' + parts.join(' ')); original(...parts); };
    }
    addEventListener('error', event => window.velmarConsole.push('page error: ' + event.message));
    addEventListener('unhandledrejection', event => window.velmarConsole.push('page error: ' + event.reason));
}`;

// WebDriver's keys for the key names puppeteer takes.
const keys = {
    Enter: '\uE007', Tab: '\uE004', Backspace: '\uE003', Delete: '\uE017', Home: '\uE011', End: '\uE010',
    ArrowLeft: '\uE012', ArrowUp: '\uE013', ArrowRight: '\uE014', ArrowDown: '\uE015', Escape: '\uE00C',
    Control: '\uE009', Shift: '\uE008', Alt: '\uE00A', Meta: '\uE03D',
};
const keyValue = key => keys[key] ?? (/^Key[A-Z]$/.test(key) ? key.slice(3).toLowerCase() : /^Digit\d$/.test(key) ? key.slice(5) : key);

// A script for WebDriver's asynchronous execute: runs fn's source with args, and answers its
// value (undefined kept apart from null) or its error.
const asyncCall = (source, args) => ({
    script: `const done = arguments[arguments.length - 1];
        try {
            Promise.resolve((${source}).apply(null, ${JSON.stringify(args)}))
                .then(value => done({ value, undefined: value === undefined }), error => done({ error: String(error && error.stack || error) }));
        } catch (error) {
            done({ error: String(error && error.stack || error) });
        }`,
    args: [],
});

// Keys go to the focused element as WebDriver's actions, in a narrow viewport's frame too
// (which a click has let take the focus: Page.#activateFrame).
class Keyboard {
    constructor(page) {
        this.page = page;
    }

    async #keys(actions) {
        await this.page.use();
        await this.page.browser.command('POST', 'actions', { actions: [{ type: 'key', id: 'keyboard', actions }] });
    }

    down(key) {
        return this.#keys([{ type: 'keyDown', value: keyValue(key) }]);
    }

    up(key) {
        return this.#keys([{ type: 'keyUp', value: keyValue(key) }]);
    }

    press(key) {
        const value = keyValue(key);
        return this.#keys([{ type: 'keyDown', value }, { type: 'keyUp', value }]);
    }

    type(text) {
        return this.#keys([...text].flatMap(c => [{ type: 'keyDown', value: c }, { type: 'keyUp', value: c }]));
    }

    sendCharacter() {
        throw new Error('WebDriver sends keys alone');
    }
}

class Page {
    constructor(browser, handle) {
        this.browser = browser;
        this.handle = handle;
        this.viewport = null;
        this.framed = false;
        this.listeners = { console: [], pageerror: [], request: [] };
        this.onLoad = [];
        this.keyboard = new Keyboard(this);
    }

    on(event, listener) {
        this.listeners[event]?.push(listener);
    }

    // Makes this page's window, and its frame in a narrow viewport, the one that commands go to.
    async use() {
        const b = this.browser;
        if (b.current === this)
            return;
        await b.command('POST', 'window', { handle: this.handle });
        await b.command('POST', 'frame', { id: null });
        if (this.framed) {
            const frame = await b.command('POST', 'element', { using: 'css selector', value: 'iframe' });
            await b.command('POST', 'frame', { id: frame });
        }
        b.current = this;
    }

    async setViewport({ width, height }) {
        this.viewport = { width, height };
        await this.use();
        if (width >= narrowestWindow)
            await this.browser.sizeWindow(width, height);
    }

    // The page at url: in the window itself, or in a frame of the viewport's size.
    async goto(url) {
        await this.#reportConsole();
        await this.use();
        const b = this.browser;
        const framed = this.viewport !== null && this.viewport.width < narrowestWindow;
        if (framed) {
            const { width, height } = this.viewport;
            b.current = null;
            this.framed = false;
            await this.use();
            // (Attributes, not styles: a data: page opened from the page keeps the page's CSP,
            // which refuses inline styles.)
            const html = `<!DOCTYPE html><meta charset="utf-8"><body marginwidth="0" marginheight="0"><iframe src="${url}" width="${width}" height="${height}" frameborder="0"></iframe>`;
            await b.command('POST', 'url', { url: `data:text/html;base64,${Buffer.from(html).toString('base64')}` });
            this.framed = true;
            b.current = null;
            await this.use();
        } else {
            await b.command('POST', 'url', { url });
        }
        // (A new frame holds about:blank, complete, until its page comes.)
        await this.waitForFunction(() => location.href !== 'about:blank' && document.readyState === 'complete', { timeout: 30_000 });
        await this.#activateFrame();
        await this.#listen();
        return { status: () => { throw new Error('WebDriver does not say a response\'s status'); } };
    }

    async #listen() {
        await this.browser.command('POST', 'execute/sync', { script: consoleListener, args: [] });
        for (const source of this.onLoad)
            await this.#call(source, []);
    }

    // The listener's messages, and the addresses that the page's document loaded, to the
    // page's listeners, before the page is left.
    async #reportConsole() {
        if (this.browser.current === null && !this.framed && this.viewport === null && !this.visited)
            return;
        this.visited = true;
        let seen;
        try {
            seen = await this.evaluate(() => ({
                messages: window.velmarConsole?.splice(0) ?? [],
                requests: performance.getEntriesByType('resource').map(entry => entry.name).concat(location.href)
                    .filter(url => /^https?:/.test(url)),
            }));
        } catch {
            return;
        }
        for (const message of seen.messages) {
            const [type, ...text] = message.split(': ');
            for (const listener of this.listeners.console)
                listener({ type: () => (type === 'page error' ? 'error' : type), text: () => text.join(': ') });
        }
        for (const url of seen.requests) {
            for (const listener of this.listeners.request)
                listener({ url: () => url });
        }
    }

    evaluate(fn, ...args) {
        if (typeof fn === 'string')
            return this.use().then(() => this.browser.command('POST', 'execute/sync', { script: fn, args: [] }));
        return this.#call(fn.toString(), args);
    }

    // Runs a function's source with args in the page. (The page's CSP forbids eval: every
    // function goes into the script's text.)
    async #call(source, args) {
        await this.use();
        const answer = await this.browser.command('POST', 'execute/async', asyncCall(source, args));
        if (answer?.error)
            throw new Error(answer.error);
        return answer?.undefined ? undefined : answer?.value;
    }

    async waitForFunction(fn, options = {}, ...args) {
        const timeout = options.timeout ?? 30_000;
        const polling = typeof options.polling === 'number' ? options.polling : 100;
        const deadline = Date.now() + timeout;
        for (;;) {
            let value;
            try {
                value = await this.evaluate(fn, ...args);
            } catch (error) {
                // A page being replaced answers nothing for a moment.
                if (Date.now() > deadline)
                    throw error;
            }
            if (value)
                return value;
            if (Date.now() > deadline)
                throw new Error(`waiting failed: ${timeout} ms exceeded: ${fn.toString().slice(0, 200)}`);
            await sleep(polling);
        }
    }

    waitForSelector(selector, options = {}) {
        const [, base, state] = /^(.*?)(:not\(\[hidden\]\))?$/.exec(selector);
        return this.waitForFunction((s, visible) => {
            const found = document.querySelector(s);
            return found !== null && (!visible || !found.hidden);
        }, options, base, state !== undefined);
    }

    // puppeteer's waitForNavigation: the page before is marked, and the wait ends once a page
    // without the mark has loaded.
    async waitForNavigation() {
        await this.evaluate(() => { window.velmarLeaving = true; });
        await this.waitForFunction(() => !window.velmarLeaving && document.readyState === 'complete', { timeout: 30_000 });
        await this.#listen();
    }

    $eval(selector, fn, ...args) {
        return this.#call(`(selector, ...args) => {
            const found = document.querySelector(selector);
            if (!found)
                throw new Error('no element matches ' + selector);
            return (${fn.toString()})(found, ...args);
        }`, [selector, ...args]);
    }

    $$eval(selector, fn, ...args) {
        return this.#call(`(selector, ...args) => (${fn.toString()})([...document.querySelectorAll(selector)], ...args)`, [selector, ...args]);
    }

    async #element(selector) {
        await this.use();
        const found = await this.browser.command('POST', 'element', { using: 'css selector', value: selector });
        return Object.values(found)[0];
    }

    async click(selector) {
        const element = await this.#element(selector);
        await this.browser.command('POST', `element/${element}/click`, {});
    }

    // (The frame of a narrow viewport takes the focus too, so that keys go to it.)
    focus(selector) {
        return this.$eval(selector, found => {
            window.focus();
            found.focus();
        });
    }

    // As puppeteer does: the options chosen, then input and change.
    select(selector, ...values) {
        return this.$eval(selector, (list, chosen) => {
            for (const option of list.options)
                option.selected = chosen.includes(option.value);
            list.dispatchEvent(new Event('input', { bubbles: true }));
            list.dispatchEvent(new Event('change', { bubbles: true }));
            return chosen;
        }, values);
    }

    // WebKit lets the page in another origin's frame (the narrow viewport's, in a data: page)
    // take the focus only once a reader has acted on it: a click on the frame's top left
    // corner, the page's margin, where nothing answers a click.
    async #activateFrame() {
        if (!this.framed)
            return;
        const b = this.browser;
        await b.command('POST', 'frame', { id: null });
        b.current = null;
        await b.command('POST', 'actions', { actions: [{ type: 'pointer', id: 'mouse', parameters: { pointerType: 'mouse' },
            actions: [{ type: 'pointerMove', x: 1, y: 1, origin: 'viewport' }, { type: 'pointerDown', button: 0 }, { type: 'pointerUp', button: 0 }] }] });
        await this.use();
    }

    async title() {
        await this.use();
        return this.browser.command('GET', 'title');
    }

    async reload() {
        await this.#reportConsole();
        if (this.framed) {
            await this.evaluate(() => { window.velmarLeaving = true; location.reload(); });
            const b = this.browser;
            b.current = null;
            await this.use();
            await this.waitForFunction(() => !window.velmarLeaving && document.readyState === 'complete', { timeout: 30_000 });
            await this.#activateFrame();
        } else {
            await this.use();
            await this.browser.command('POST', 'refresh', {});
            await this.waitForFunction(() => document.readyState === 'complete', { timeout: 30_000 });
        }
        await this.#listen();
    }

    async bringToFront() {
        await this.use();
    }

    async screenshot({ path }) {
        await this.use();
        await this.browser.command('POST', 'frame', { id: null });
        this.browser.current = null;
        writeFileSync(path, Buffer.from(await this.browser.command('GET', 'screenshot'), 'base64'));
    }

    // WebDriver runs no script before the page's own: these run as each page has loaded, late
    // (a test that needs them earlier says it cannot run in WebKit).
    evaluateOnNewDocument(fn) {
        this.onLoad.push(fn.toString());
    }

    createCDPSession() {
        throw new Error('WebKit has no DevTools protocol');
    }

    async close() {
        await this.#reportConsole();
        const b = this.browser;
        // WebDriver ends the session with its last window: a blank one stays.
        if (b.pages.size === 1)
            b.pages.add(b.blank = new Page(b, await b.newWindow()));
        await this.use();
        await b.command('DELETE', 'window');
        b.current = null;
        b.pages.delete(this);
    }
}

class Browser {
    constructor(driver, port, session, profile) {
        this.driver = driver;
        this.base = `http://127.0.0.1:${port}/session/${session}`;
        this.profile = profile;
        this.current = null;
        this.pages = new Set();
        this.blank = null;
        this.trace = [];
    }

    // One WebDriver command. None waits for ever: the driver gives up on a page load after a
    // minute (the session's timeouts) and the test on the driver after a minute and a half. A
    // command that fails says what the driver was asked last, which is where to look when a
    // test stops on a busy machine (VELMAR_WEBDRIVER_TRACE=1 prints every command as it goes).
    async command(method, path, body) {
        const sent = JSON.stringify(body ?? '').slice(0, 100);
        const entry = `${new Date().toISOString()} ${method} ${path} ${sent}`;
        this.trace.push(entry);
        this.trace.splice(0, this.trace.length - 30);
        if (process.env.VELMAR_WEBDRIVER_TRACE)
            process.stderr.write(`# webdriver ${entry}\n`);
        const started = Date.now();
        let response;
        let answer;
        try {
            response = await fetch(`${this.base}/${path}`, {
                method, headers: { 'Content-Type': 'application/json' }, body: body === undefined ? undefined : JSON.stringify(body),
                signal: AbortSignal.timeout(driverPatience),
            });
            answer = await response.json();
        } catch (error) {
            throw new WebDriverError(`${method} ${path}: no answer after ${Date.now() - started} ms (${error.message})${this.#lastCommands()}`, true);
        }
        this.trace[this.trace.length - 1] += ` (${Date.now() - started} ms, ${response.status})`;
        if (!response.ok)
            throw new WebDriverError(`${method} ${path}: ${answer.value?.error}: ${answer.value?.message}${this.#lastCommands()}`,
                answer.value?.error === 'timeout');
        return answer.value;
    }

    #lastCommands() {
        return `\nthe driver's last commands:\n  ${this.trace.join('\n  ')}`;
    }

    // A window whose viewport is width by height.
    async sizeWindow(width, height) {
        let { innerWidth, innerHeight } = { innerWidth: 0, innerHeight: 0 };
        let size = { width, height };
        for (let tries = 0; tries < 3; ++tries) {
            await this.command('POST', 'window/rect', size);
            ({ innerWidth, innerHeight } = await this.command('POST', 'execute/sync',
                { script: 'return { innerWidth, innerHeight }', args: [] }));
            if (innerWidth === width && innerHeight === height)
                return;
            size = { width: size.width + width - innerWidth, height: size.height + height - innerHeight };
        }
    }

    // A new window's handle. (WebDriver opens one from a window that is open.)
    async newWindow() {
        const [open] = [...this.pages];
        if (this.current === null && open)
            await open.use();
        return (await this.command('POST', 'window/new', { type: 'tab' })).handle;
    }

    // The first page is the window that the session opened with.
    async newPage() {
        let page;
        if (this.blank) {
            page = this.blank;
            this.blank = null;
        } else {
            page = new Page(this, await this.newWindow());
            this.pages.add(page);
        }
        await page.setViewport({ width: 800, height: 600 });
        return page;
    }

    async close() {
        try {
            await fetch(this.base, { method: 'DELETE' });
        } catch {
            // The driver is gone already.
        }
        // The driver and the browser it started: a process group of their own.
        const exited = new Promise(resolve => { if (this.driver.exitCode !== null) resolve(); else this.driver.once('exit', resolve); });
        try {
            process.kill(-this.driver.pid, 'SIGTERM');
        } catch {
            // Gone already.
        }
        await exited;
        for (let tries = 0; ; ++tries) {
            try {
                rmSync(this.profile, { recursive: true, force: true });
                break;
            } catch (error) {
                if (tries > 50)
                    throw error;
                await sleep(100);
            }
        }
    }
}

// Starts a MiniBrowser through WebKitWebDriver on the virtual display. textPercent: the
// reader's text size; colorScheme: 'dark' for the dark scheme; languages: the reader's
// languages, most preferred first ("de,en").
export async function launchWebKit({ textPercent = 100, colorScheme = null, languages = null, webAssembly = true } = {}) {
    const { name } = await virtualDisplay();
    const profile = mkdtempSync(join(tmpdir(), 'velmar-webkit-'));
    const config = join(profile, 'minibrowser.ini');
    writeFileSync(config, `[websettings]\ndefault-font-size=${Math.round(16 * textPercent / 100)}\n`);
    const port = await freePort();
    const env = { ...process.env, DISPLAY: name, XDG_RUNTIME_DIR: profile, XDG_CACHE_HOME: profile, XDG_DATA_HOME: profile, XDG_CONFIG_HOME: profile };
    if (languages) {
        const list = languages.split(',').map(tag => tag.replace('-', '_'));
        env.LANGUAGE = list.join(':');
        env.LANG = `${list[0]}.UTF-8`;
    }
    // JavaScriptCore's options come from the environment.
    if (!webAssembly)
        env.JSC_useWebAssembly = 'false';
    const driver = spawn(driverProgram, [`--port=${port}`], { env, stdio: 'ignore', detached: true });
    const args = ['--automation', `--config=${config}`, ...(colorScheme === 'dark' ? ['--dark-mode'] : [])];
    const deadline = Date.now() + 30_000;
    for (;;) {
        try {
            const response = await fetch(`http://127.0.0.1:${port}/session`, {
                method: 'POST', headers: { 'Content-Type': 'application/json' },
                body: JSON.stringify({ capabilities: { alwaysMatch: { 'webkitgtk:browserOptions': { binary: miniBrowser, args }, timeouts: sessionTimeouts } } }),
            });
            const answer = await response.json();
            if (!response.ok)
                throw new Error(`WebKitWebDriver: ${answer.value?.message}`);
            const browser = new Browser(driver, port, answer.value.sessionId, profile);
            const [handle] = await browser.command('GET', 'window/handles');
            browser.blank = new Page(browser, handle);
            browser.pages.add(browser.blank);
            return browser;
        } catch (error) {
            if (Date.now() > deadline || error.message.startsWith('WebKitWebDriver')) {
                process.kill(-driver.pid, 'SIGTERM');
                throw error;
            }
            await sleep(200);
        }
    }
}
