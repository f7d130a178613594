// SPDX-License-Identifier: MIT
// The web page's codec (its WebAssembly module, through the same JavaScript the page runs)
// against the native codec as velmar-cli answers: every record encoded, both decoders on a
// large seeded sample of texts, and repair, byte for byte.
//   VELMAR_SITE=build-web/site VELMAR_CLI=build/cli/velmar-cli node --test tests/web/codec.test.mjs
import assert from 'node:assert/strict';
import { execFile, spawnSync } from 'node:child_process';
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { test } from 'node:test';
import { pathToFileURL } from 'node:url';

const site = process.env.VELMAR_SITE;
const cli = process.env.VELMAR_CLI;
assert.ok(site && cli, 'set VELMAR_SITE (the built site) and VELMAR_CLI (velmar-cli)');

const wasm = readFileSync(join(site, 'velmar.wasm'));
// The page's modules as the page has them.
const { Codec, Module } = await import(pathToFileURL(join(site, 'codec.js')).href);
const { whyNotWorkable, wordsIn } = await import(pathToFileURL(join(site, 'words.js')).href);
const codec = await Codec.load(wasm);
// The Explain section's module, through its script as the page loads them.
const { explainerClass } = await import(`data:text/javascript;base64,${readFileSync(join(site, 'explain.js')).toString('base64')}`);
const explainer = await explainerClass(Module).load(readFileSync(join(site, 'explain.wasm')));
// The page's English, from the texts that the build gave texts.js (its first line).
const textsScript = readFileSync(join(site, 'texts.js'), 'utf8');
const english = wordsIn(JSON.parse(textsScript.slice(textsScript.indexOf('=') + 1, textsScript.indexOf(';\n'))).en);

function run(args, input = '') {
    const result = spawnSync(cli, args, { input, encoding: 'utf8', maxBuffer: 1 << 28 });
    assert.equal(result.error, undefined);
    return result;
}

// velmar-cli's answer to each command line, several at a time.
async function runAll(commands, parallel = 8) {
    const results = [];
    let nextCommand = 0;
    const worker = async () => {
        while (nextCommand < commands.length) {
            const i = nextCommand++;
            results[i] = await new Promise(done => {
                execFile(cli, commands[i], (error, stdout, stderr) =>
                    done({ status: error ? error.code : 0, stdout, stderr }));
            });
        }
    };
    await Promise.all(Array.from({ length: parallel }, worker));
    return results;
}

function lines(text) {
    assert.ok(text.endsWith('\n'), 'velmar-cli ends its answer with a newline');
    return text.slice(0, -1).split('\n');
}

// A small seeded generator (mulberry32), so that a failure can be repeated.
function random(seed) {
    let state = seed >>> 0;
    return () => {
        state = (state + 0x6d2b79f5) >>> 0;
        let t = Math.imul(state ^ (state >>> 15), 1 | state);
        t = (t + Math.imul(t ^ (t >>> 7), 61 | t)) ^ t;
        return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
    };
}

function* allRecords() {
    for (let circuit = 0; circuit < codec.circuitNames.length; ++circuit)
        for (let wins = 0; wins <= codec.maxWins; ++wins)
            for (let losses = 0; losses <= codec.maxLosses; ++losses)
                for (let kos = 0; kos <= codec.maxKos; ++kos)
                    yield { circuit, wins, losses, kos };
}

const recordText = r => (r ? `${codec.circuitNames[r.circuit]} ${r.wins} ${r.losses} ${r.kos}` : codec.refusalText);

test('the modules need nothing from outside: no imports, no glue', () => {
    assert.deepEqual(WebAssembly.Module.imports(new WebAssembly.Module(wasm)), []);
    assert.deepEqual(WebAssembly.Module.imports(new WebAssembly.Module(readFileSync(join(site, 'explain.wasm')))), []);
});

test('title and version are the native ones', () => {
    assert.match(run(['--version']).stdout, new RegExp(`^velmar-cli ${codec.version.replaceAll('.', '\\.')}\\.[0-9]+\n$`));
    assert.equal(codec.titleWithVersion, `${codec.title} V${codec.version}`);
});

test('every record encodes as velmar-cli encodes it, with the same verdict', () => {
    const records = [...allRecords()];
    assert.equal(records.length, 90000);
    const input = records.map(r => `${r.circuit} ${r.wins} ${r.losses} ${r.kos}\n`).join('');
    const result = run(['encode', '--batch'], input);
    assert.equal(result.status, 0, result.stderr);
    const expected = lines(result.stdout);
    records.forEach((r, i) => {
        const answer = `${codec.encode(r.circuit, r.wins, r.losses, r.kos)}\t${codec.status(r.wins, r.kos)}`;
        if (answer !== expected[i])
            assert.equal(answer, expected[i], JSON.stringify(r));
    });
});

test('the reason a record is not workable is given exactly for the records velmar-cli calls not workable', () => {
    // Every wins and KOs: the verdict comes from velmar-cli in the test above; here a reason
    // must be given exactly when that verdict is "Not Workable", and name the right condition.
    // The two verdicts the module names, which the page's translations are looked up by.
    const valid = codec.validText;
    assert.deepEqual([valid, codec.notWorkableText], ['Password Valid.', 'Password Not Workable.']);
    assert.equal(codec.minWorkableWins, 3);
    for (let wins = 0; wins <= codec.maxWins; ++wins) {
        for (let kos = 0; kos <= codec.maxKos; ++kos) {
            const why = whyNotWorkable(codec, wins, kos, english);
            assert.equal(why === '', codec.status(wins, kos) === valid, `${wins} wins, ${kos} KOs: ${JSON.stringify(why)}`);
            // The mark on the page's repairs says the same.
            assert.equal(codec.workable(wins, kos), codec.status(wins, kos) === valid, `${wins} wins, ${kos} KOs: workable`);
            assert.equal(codec.status(wins, kos), codec.workable(wins, kos) ? valid : codec.notWorkableText, `${wins} wins, ${kos} KOs`);
        }
    }
    for (const [wins, kos, why] of [
        [2, 0, 'Fewer than 3 wins.'],
        [0, 0, 'Fewer than 3 wins.'],
        [2, 3, 'Fewer than 3 wins, and more KOs than wins.'],
        [3, 4, 'More KOs than wins.'],
        [3, 3, ''],
        [99, 99, ''],
    ])
        assert.equal(whyNotWorkable(codec, wins, kos, english), why, `${wins} wins, ${kos} KOs`);
});

test('a record outside the ranges has no password', () => {
    const last = codec.circuitNames.length - 1;
    for (const [c, w, l, k] of [[-1, 0, 0, 0], [last + 1, 0, 0, 0], [0, codec.maxWins + 1, 0, 0], [0, 0, codec.maxLosses + 1, 0],
        [0, 0, 0, codec.maxKos + 1], [0, -1, 0, 0], [0, 0x10000, 0, 0], [0x10000, 0, 0, 0]])
        assert.equal(codec.encode(c, w, l, k), '', `${c} ${w} ${l} ${k}`);
});

// Texts of every kind the password box may hold: passwords as shown, as typed and with slips,
// digits with blanks anywhere, letters, tabs, signs, other scripts' digits, emoji, a lone
// surrogate (which reaches the module as U+FFFD, as it would velmar-cli).
function sampleTexts(count, seed) {
    const next = random(seed);
    const pick = items => items[Math.floor(next() * items.length)];
    const digit = () => String(Math.floor(next() * 10));
    const others = ['a', 'O', 'l', '-', '.', '+', '\t', '\u00a0', '\u2007', '\uff10', '\u0663', 'é', '€', '😀', '\ud800', '\u202e'];
    const records = [...allRecords()];
    const texts = [];
    while (texts.length < count) {
        const r = pick(records);
        let text = codec.encode(r.circuit, r.wins, r.losses, r.kos);
        switch (Math.floor(next() * 6)) {
        case 0:
            break;
        case 1:
            text = text.replaceAll(' ', '');
            break;
        case 2: { // one digit misread
            const at = pick([0, 1, 2, 4, 5, 6, 8, 9, 10, 11]);
            text = text.slice(0, at) + digit() + text.slice(at + 1);
            break;
        }
        case 3: { // blanks and a stray character anywhere, and a tail
            const chars = Array.from(text.replaceAll(' ', ''));
            chars.splice(Math.floor(next() * 11), 0, next() < 0.5 ? ' ' : pick(others));
            text = ' '.repeat(Math.floor(next() * 3)) + chars.join(next() < 0.3 ? ' ' : '') + pick(['', ' ', '9', 'x', '  12']);
            break;
        }
        case 4: // random digits, of any length up to 14
            text = Array.from({ length: Math.floor(next() * 15) }, digit).join('');
            break;
        default: // anything
            text = Array.from({ length: Math.floor(next() * 14) }, () => (next() < 0.6 ? digit() : pick([' ', ...others]))).join('');
        }
        texts.push(text);
    }
    return texts;
}

test('the decoders are named by the codec\'s numbers, and no other number is a decoder', () => {
    assert.deepEqual(codec.decoders, { password: 0, passwordBits: 1 });
    for (const other of [-1, 2, 255, 0x7fffffff])
        assert.equal(codec.decode('930 018 4531', other), null);
    assert.equal(codec.repair('930 018 4530', 2), null);
});

for (const [decoder, name, option] of [[codec.decoders.password, 'decodePassword', []], [codec.decoders.passwordBits, 'decodePasswordBits', ['--trial']]]) {
    test(`${name} reads 120,000 texts as velmar-cli does`, () => {
        const texts = sampleTexts(120000, 14 + decoder);
        // A full password box: the most it holds, with the password at its very end.
        const limit = codec.passwordBoxLimit;
        texts.push(' '.repeat(limit - 10) + texts[0].replaceAll(' ', '').padEnd(10, '0'), '€'.repeat(limit), '');
        const result = run(['decode', ...option, '--batch'], texts.map(t => `${t}\n`).join(''));
        assert.equal(result.status, 0, result.stderr);
        const expected = lines(result.stdout);
        assert.equal(expected.length, texts.length);
        let accepted = 0;
        texts.forEach((text, i) => {
            const record = codec.decode(text, decoder);
            accepted += record ? 1 : 0;
            const answer = recordText(record);
            if (answer !== expected[i])
                assert.equal(answer, expected[i], JSON.stringify(text));
        });
        assert.ok(accepted > texts.length / 4 && accepted < texts.length, `${accepted} of the texts accepted`);
    });

    test(`repair with ${name} lists what velmar-cli repair${option.length ? ' --trial' : ''} lists`, async () => {
        const next = random(27 + decoder);
        const texts = sampleTexts(3000, 5 + decoder)
            .map(t => t.replaceAll(' ', ''))
            .filter(t => /^[0-9]{10}$/.test(t))
            .slice(0, 300);
        for (let i = 0; i < 60; ++i) {
            const t = texts[i];
            const at = Math.floor(next() * 10);
            texts.push(t.slice(0, at) + t.slice(at + 1), t.slice(0, at) + String(i % 10) + t.slice(at));
        }
        texts.push('134 556 4381', ' 1 3 4 5 5 6 4 3 8 ', '', '12345678', '123456789012', '134-556-4380', '134 556 438O',
            '324-455-8709', '324.455.8709x', '(324) 455-870');
        // velmar-cli repairs 9 to 11 digits and blanks; the page also the digits alone of a text
        // with other characters, the digits themselves first when they are valid.
        const digitsAlone = text => text.replace(/[^0-9]/g, '');
        const results = await runAll(texts.map(text => ['repair', ...option, '--', text]));
        const aloneResults = await runAll(texts.map(text => ['repair', ...option, '--', digitsAlone(text)]));
        let found = 0;
        let alone = 0;
        texts.forEach((text, i) => {
            const repairs = codec.repair(text, decoder);
            let result = results[i];
            if (result.status === 2 && repairs !== null) {
                result = aloneResults[i];
                const lines = result.stdout.split('\n').filter(Boolean);
                const itself = lines.findIndex(line => line.endsWith('\tnone'));
                if (itself >= 0)
                    lines.unshift(lines.splice(itself, 1)[0].replace(/\tnone$/, '\tdigits alone'));
                result = { ...result, stdout: lines.map(line => `${line}\n`).join('') };
                ++alone;
            }
            if (repairs === null) {
                assert.equal(result.status, 2, `velmar-cli repairs ${JSON.stringify(text)}`);
                return;
            }
            found += repairs.length;
            const answer = repairs.map(r => `${r.password}\t${recordText(r.record)}\t${r.change}\n`).join('');
            assert.equal(answer, result.stdout, JSON.stringify(text));
            assert.equal(result.status, repairs.length ? 0 : 1, JSON.stringify(text));
        });
        assert.ok(alone >= 4, `${alone} texts repaired by their digits alone`);
        assert.ok(found > texts.length, `${found} repairs found`);
    });
}

test('repair finds nothing, in the codec\'s words, where nothing is one change away', () => {
    assert.deepEqual(codec.repair('000 000 0000'), []);
    const result = run(['repair', '000 000 0000']);
    assert.equal(result.status, 1);
    assert.ok(result.stderr.includes(codec.nothingToRepairText), result.stderr);
});

// What the page's Explain section shows, as the module takes a password apart, in the shape of
// velmar-cli explain --json.
function asCli(e) {
    const checks = ['passed', 'tenthDigit', 'rawDigit', 'checksum', 'range'];
    const reason = r => r.wording.replace(/%(\d)/g, (whole, n) => String(r.values[n - 1]));
    return {
        password: e.password,
        typed: e.typed,
        scheme: e.scheme,
        encoderScheme: e.fieldsRead ? e.encoderScheme : null,
        positions: e.positions.map((p, i) => ({
            position: i + 1, password: p.password, key: p.key, raw: p.raw,
            bits: p.bits && p.bits.map(b => ({ value: b.value, carries: b.field < 0 ? null : b.label, set: b.set })),
        })),
        fields: e.fieldsRead ? Object.fromEntries(explainer.fieldNames.map((name, f) => [name, e.fields[f]])) : null,
        checksum: e.fieldsRead ? { read: e.checksumRead, expected: e.checksumExpected, digitSum: e.digitSum } : null,
        record: e.record && { circuit: codec.circuitNames[e.record.circuit], wins: e.record.wins, losses: e.record.losses, KOs: e.record.kos },
        status: e.record && codec.status(e.record.wins, e.record.kos),
        refused: e.refusal && { check: checks[e.refusal.check], reason: reason(e.refusal), answer: codec.refusalText },
    };
}

test('the Explain section\'s module takes a password apart as velmar-cli explain does: records, typed texts and every refusal', async () => {
    const next = random(35);
    const records = [...allRecords()];
    const chosen = Array.from({ length: 200 }, () => records[Math.floor(next() * records.length)]);
    // velmar-cli takes one password's digits at most; the page reads the first ten of any text.
    const texts = sampleTexts(2000, 35).filter(t => (t.match(/[0-9]/g) ?? []).length <= 10);
    texts.push('134 556 4388', '534 556 4380', '134 558 4380', '334 916 4380', '134 536 4780', '134 556 4310',
        '134 416 4420', '134 557 4380', '134 506 4380', '750 718 3391', '', 'abc');
    const results = await runAll([
        ...chosen.map(r => ['explain', '--json', `${r.circuit}`, `${r.wins}`, `${r.losses}`, `${r.kos}`]),
        ...texts.map(text => ['explain', '--json', '--', text]),
    ]);
    const checks = new Set();
    chosen.forEach((r, i) => {
        assert.equal(results[i].status, 0, results[i].stderr);
        assert.deepEqual(asCli(explainer.explainRecord(r)), JSON.parse(results[i].stdout), JSON.stringify(r));
    });
    texts.forEach((text, i) => {
        const result = results[chosen.length + i];
        const explanation = explainer.explain(text);
        assert.deepEqual(asCli(explanation), JSON.parse(result.stdout), JSON.stringify(text));
        assert.equal(result.status, explanation.record ? 0 : 1, JSON.stringify(text));
        assert.deepEqual(explanation.record, codec.decode(text), JSON.stringify(text));
        checks.add(explanation.refusal?.check ?? 0);
    });
    assert.deepEqual([...checks].sort(), [0, 1, 2, 3, 4]);
    // Each refusal's wording is one the page has a translation for.
    for (const text of texts) {
        const refusal = explainer.explain(text).refusal;
        if (refusal)
            assert.ok(explainer.refusalWordings.includes(refusal.wording), refusal.wording);
    }
    assert.equal(explainer.explainRecord({ circuit: 0, wins: codec.maxWins + 1, losses: 0, kos: 0 }), null);
});
