// SPDX-License-Identifier: MIT
// Takes the README's pictures of the web page in Debian's Chromium: a phone and a desktop
// width, light and dark, each after a password was typed and decoded (accepted on the phone,
// with the About section open, and refused with its repairs on the desktop).
//   node tools/web/screenshots.mjs SITE OUTPUT_FOLDER
// Needs playwright-core from tests/web (npm ci there).
import { join } from 'node:path';
import { createRequire } from 'node:module';
import { serve } from './serve.mjs';

const [site, output] = process.argv.slice(2);
if (!site || !output) {
    console.error('usage: node screenshots.mjs SITE OUTPUT_FOLDER');
    process.exit(2);
}
const require = createRequire(new URL('../../tests/web/package.json', import.meta.url));
const { chromium } = require('playwright-core');

const server = await serve(site);
const browser = await chromium.launch({
    executablePath: process.env.CHROMIUM ?? '/usr/bin/chromium',
    args: [...(process.getuid?.() === 0 ? ['--no-sandbox'] : []),
        '--disable-background-networking', '--disable-component-update', '--disable-sync', '--no-first-run'],
});
try {
    const shots = [
        { name: 'web-phone', viewport: { width: 360, height: 740 }, deviceScaleFactor: 2, password: '9300184531', about: true },
        { name: 'web-desktop', viewport: { width: 1024, height: 760 }, deviceScaleFactor: 1, password: '1345165340' },
    ];
    for (const shot of shots) {
        for (const colorScheme of ['light', 'dark']) {
            const context = await browser.newContext({ viewport: shot.viewport, deviceScaleFactor: shot.deviceScaleFactor, colorScheme });
            const page = await context.newPage();
            await page.goto(server.url);
            await page.waitForFunction(() => document.getElementById('txtPW').value !== '');
            await page.focus('#txtPW');
            await page.keyboard.press('Control+A');
            await page.keyboard.type(shot.password);
            await page.keyboard.press('Enter');
            if (shot.about)
                await page.evaluate(() => { document.getElementById('mnuAbout').open = true; });
            await page.waitForTimeout(300);
            const file = join(output, `${shot.name}-${colorScheme}.png`);
            await page.screenshot({ path: file, fullPage: shot.name === 'web-phone' });
            console.log(file);
            await context.close();
        }
    }
} finally {
    await browser.close();
    await server.close();
}
