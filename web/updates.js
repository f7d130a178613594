// SPDX-License-Identifier: MIT
// The page kept for use offline by its service worker (sw.js), and a new release offered to a
// page left open.

// A release that the service worker brings while an older page is open is offered as a line
// with a reload button, once. A newer release is one whose worker takes the page over after it
// has loaded: the worker that controls the page as it loads may be an older release's (a
// returning visitor's page comes from the server first, while the worker that served the last
// visit still answers), so its word is not asked; the new release's worker, once installed,
// takes the page over and answers with the page's own release, and nothing is offered. An
// answer heard before a takeover is the older worker's (to a question asked by another part
// of the page or by a tool), and is not taken for a new release either.
function offerUpdates(registration, words) {
    const release = document.documentElement.dataset.release;
    const line = document.getElementById('lblUpdate');
    let takenOver = false;
    navigator.serviceWorker.addEventListener('message', event => {
        if (!takenOver || event.data?.release === undefined || event.data.release === release || !line.hidden)
            return;
        const reload = Object.assign(document.createElement('button'), { type: 'button', textContent: words.reload });
        reload.addEventListener('click', () => location.reload());
        line.replaceChildren(`${words.updateReady} `, reload);
        line.hidden = false;
    });
    navigator.serviceWorker.addEventListener('controllerchange', () => {
        takenOver = true;
        navigator.serviceWorker.controller?.postMessage('release');
    });
    // A page left open learns of a release when it is looked at again.
    document.addEventListener('visibilitychange', () => {
        if (document.visibilityState === 'visible')
            registration.update().catch(() => {});
    });
}

// The worker keeps another language's texts once a page in that language asks for them, so
// that the page opens offline in its reader's language; English is in texts.js, which it keeps.
function keepLanguage() {
    const file = globalThis.velmarTextFiles?.[globalThis.velmarPage.language];
    if (file)
        navigator.serviceWorker.ready.then(registration => registration.active?.postMessage({ keep: file }));
}

// The files are kept for use offline once the page has loaded, so that keeping them does not
// hold up its first view. The worker's script is always asked of the server, never of the
// browser's cache, so that a new release is found on the next visit.
export function keepForOffline(words) {
    if (!('serviceWorker' in navigator))
        return;
    const register = () => navigator.serviceWorker
        .register(new URL('sw.js', document.baseURI), { updateViaCache: 'none' })
        .then(registration => {
            keepLanguage();
            offerUpdates(registration, words);
        }, () => {});
    if (document.readyState === 'complete')
        register();
    else
        addEventListener('load', register, { once: true });
}
