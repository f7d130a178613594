// SPDX-License-Identifier: MIT
// Lighthouse (from npm, as bench/web/package-lock.json pins it) against the web page behind
// Debian's nginx with the site's shipped configuration (tools/web/nginx.mjs), in Debian's
// Chromium, as a phone and as a desktop (Lighthouse's own settings for each: simulated
// throttling, a mid-range phone's processor and network). A first visit each run, in a fresh
// profile. For each run: the four categories' scores, First Contentful Paint, Largest
// Contentful Paint, Total Blocking Time, Cumulative Layout Shift, and the bytes the first view
// transferred (the page's requests, compressed as they came, headers included; the service
// worker's own fetches not counted), each beside its goal; then the medians, and for the run
// with the highest Total Blocking Time its long tasks and its main thread's time by script and
// by kind.
//   node bench/web/lighthouse.mjs SITE [RUNS]     (default 5 runs of each)
//   CHROME_PATH=/usr/bin/chromium                 the Chromium to run
import { cpSync, mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { launch } from 'chrome-launcher';
import lighthouse from 'lighthouse';
import desktopConfig from 'lighthouse/core/config/desktop-config.js';
import { serveWithNginx } from '../../tools/web/nginx.mjs';

const [site, runsArgument = '5'] = process.argv.slice(2);
if (!site) {
    console.error('usage: node bench/web/lighthouse.mjs SITE [RUNS]');
    process.exit(2);
}
const runs = Number(runsArgument);
const chromePath = process.env.CHROME_PATH ?? '/usr/bin/chromium';
const chromeFlags = ['--headless', '--no-sandbox', '--disable-gpu', '--disable-background-networking',
    '--disable-component-update', '--disable-sync', '--no-first-run'];

const KiB = 1024;
const goals = { score: 100, mobileTbt: 50, cls: 0, firstView: 30 * KiB };
const median = values => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
const categories = ['performance', 'accessibility', 'best-practices', 'seo'];

// The figures of one Lighthouse result.
function figures(lhr) {
    const value = id => lhr.audits[id].numericValue;
    // The page's own requests: the worker's fetches as it installs come after the first view.
    const requests = lhr.audits['network-requests'].details.items;
    const firstView = requests.filter(r => r.sessionTargetType !== 'worker' && r.url.startsWith('http'))
        .reduce((sum, r) => sum + (r.transferSize ?? 0), 0);
    return {
        scores: Object.fromEntries(categories.map(c => [c, Math.round(lhr.categories[c].score * 100)])),
        fcp: value('first-contentful-paint'), lcp: value('largest-contentful-paint'),
        tbt: value('total-blocking-time'), cls: value('cumulative-layout-shift'),
        firstView, requests: requests.filter(r => r.sessionTargetType !== 'worker').length,
        total: value('total-byte-weight'),
        longTasks: (lhr.audits['long-tasks']?.details?.items ?? []).map(t => `${shortUrl(t.url)} ${Math.round(t.duration)} ms`),
        // Main-thread time by the script it is put down to, and by kind.
        byScript: (lhr.audits['bootup-time']?.details?.items ?? [])
            .map(i => `${shortUrl(i.url)} ${Math.round(i.total)} ms (${Math.round(i.scripting)} running it)`),
        byKind: (lhr.audits['mainthread-work-breakdown']?.details?.items ?? [])
            .map(i => `${i.groupLabel} ${Math.round(i.duration)} ms`),
        // The audits that count towards a category's score and did not score full.
        failed: [...new Set(categories.flatMap(c => lhr.categories[c].auditRefs)
            .filter(ref => ref.weight > 0 && lhr.audits[ref.id].score !== null && lhr.audits[ref.id].score < 1)
            .map(ref => ref.id))],
        list: requests.map(r => `${r.sessionTargetType} ${r.url.replace(/^https?:\/\/[^/]+/, '')} ${r.transferSize}`),
    };
}

const shortUrl = url => (url || 'Unattributable').replace(/^https?:\/\/[^/]+\//, '/');

const line = (name, f) => `${name.padEnd(8)} ${categories.map(c => `${c} ${f.scores[c]}`).join(', ')}; ` +
    `FCP ${(f.fcp / 1000).toFixed(2)} s, LCP ${(f.lcp / 1000).toFixed(2)} s, TBT ${Math.round(f.tbt)} ms, CLS ${f.cls.toFixed(3)}; ` +
    `first view ${(f.firstView / KiB).toFixed(1)} KiB in ${f.requests} requests (all requests ${(f.total / KiB).toFixed(1)} KiB)`;

const folder = mkdtempSync(join(tmpdir(), 'velmar-lighthouse-'));
cpSync(site, folder, { recursive: true });
const server = await serveWithNginx(folder, process.env.VELMAR_NGINX_CONFIG ?? join(site, '../nginx/velmar.conf'));
console.log(`Lighthouse against ${server.url}, nginx with the shipped configuration, ${chromePath}, ${runs} runs each`);
try {
    for (const [formFactor, config] of [['mobile', undefined], ['desktop', desktopConfig]]) {
        const all = [];
        for (let run = 1; run <= runs; ++run) {
            const chrome = await launch({ chromePath, chromeFlags });
            try {
                const { lhr } = await lighthouse(server.url, { port: chrome.port, output: 'json', logLevel: 'error' }, config);
                // A run that Lighthouse could not finish (a metric it could not measure) is
                // said, and left out of the medians.
                const unmeasured = ['first-contentful-paint', 'largest-contentful-paint', 'total-blocking-time', 'cumulative-layout-shift']
                    .filter(id => typeof lhr.audits[id]?.numericValue !== 'number');
                if (lhr.runtimeError || unmeasured.length > 0) {
                    console.log(`${formFactor} ${run}: not measured: ${lhr.runtimeError?.message
                        ?? unmeasured.map(id => `${id}: ${lhr.audits[id]?.errorMessage ?? 'no value'}`).join('; ')}`);
                    continue;
                }
                const f = figures(lhr);
                all.push(f);
                console.log(line(`${formFactor} ${run}`, f));
                if (process.env.VELMAR_BENCH_REQUESTS)
                    console.log(f.list.join('\n'));
                if (f.failed.length > 0)
                    console.log(`         audits short of a full score: ${f.failed.join(', ')}`);
                if (run === 1)
                    console.log(`         Lighthouse ${lhr.lighthouseVersion}, ${lhr.environment.hostUserAgent.match(/Chrome\/[\d.]+/)?.[0]}`);
            } finally {
                chrome.kill();
            }
        }
        if (all.length === 0)
            continue;
        const m = {
            scores: Object.fromEntries(categories.map(c => [c, median(all.map(f => f.scores[c]))])),
            ...Object.fromEntries(['fcp', 'lcp', 'tbt', 'cls', 'firstView', 'requests', 'total'].map(k => [k, median(all.map(f => f[k]))])),
        };
        console.log(line(`${formFactor}`, m).replace(/^(\w+)\s*/, '$1 median: '));
        const goalsMet = [
            [`100 in every category`, categories.every(c => m.scores[c] >= goals.score)],
            ...(formFactor === 'mobile' ? [[`TBT under ${goals.mobileTbt} ms`, m.tbt < goals.mobileTbt]] : []),
            ['CLS 0', m.cls === goals.cls],
            ['first view under 30 KiB', m.firstView < goals.firstView],
        ];
        console.log(`         goals: ${goalsMet.map(([goal, met]) => `${goal}: ${met ? 'yes' : 'NO'}`).join('; ')}`);
        const worst = all.reduce((a, b) => (b.tbt > a.tbt ? b : a));
        console.log(`         the run with the most TBT (${Math.round(worst.tbt)} ms), as simulated: long tasks ${worst.longTasks.join(', ') || 'none'}`);
        console.log(`         main thread by script: ${worst.byScript.join(', ')}`);
        console.log(`         main thread by kind: ${worst.byKind.join(', ')}`);
    }
} finally {
    await server.close();
    rmSync(folder, { recursive: true, force: true });
}
