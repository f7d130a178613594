// SPDX-License-Identifier: MIT
// Writes the site's nginx configuration (web/nginx.conf) with the page's own
// Content-Security-Policy, as its meta element in the finished index.html has it, and what a
// meta element cannot carry: frame-ancestors 'none', so that no other site frames the page.
//   node web/nginx.mjs INDEX_HTML NGINX_TEMPLATE OUTPUT
import { readFileSync, writeFileSync } from 'node:fs';

const [indexHtml, template, output] = process.argv.slice(2);
if (!indexHtml || !template || !output) {
    console.error('usage: node nginx.mjs INDEX_HTML NGINX_TEMPLATE OUTPUT');
    process.exit(2);
}

const policy = readFileSync(indexHtml, 'utf8')
    .match(/<meta http-equiv="Content-Security-Policy" content="([^"]*)">/)?.[1];
if (!policy) {
    console.error(`nginx.mjs: ${indexHtml} has no Content-Security-Policy meta element`);
    process.exit(1);
}
// The meta element's text is written as the header's; nginx takes it between double quotes.
if (/[&"\\$]/.test(policy)) {
    console.error(`nginx.mjs: the page's policy needs escaping that this script does not do: ${policy}`);
    process.exit(1);
}
const csp = `${policy.replace(/;\s*$/, '')}; frame-ancestors 'none'`;
writeFileSync(output, readFileSync(template, 'utf8').replace('{{csp}}', csp));
