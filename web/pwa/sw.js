// The browser build's service worker: keeps every file of one build in a
// cache of its own, so the game starts and plays with no network, and hands
// over to a newer build without mixing the two.
//
// offline.py fills in BUILD, FILES and PAGE when the build is made: FILES
// holds each file's SHA-256, so every build is its own cache and a changed
// file makes a changed worker, which the browser then installs in the
// background. A new worker waits while a page of the old build is open; it
// takes over when the last one closes, or when a page asks it to (pwa.js:
// at a start no one has touched yet, or when the player taps the
// new-version button). The game's saves live in IndexedDB, which this worker
// never opens: an update changes files, never progress.
"use strict";

const BUILD = "@BUILD@";
const FILES = "@FILES@";
const PAGE = "@PAGE@";

const PREFIX = "purlo-build-";
const CACHE = PREFIX + BUILD;
const SCOPE = new URL(self.registration.scope);

function urlOf(name) {
  return new URL(name, SCOPE).href;
}

function hex(buffer) {
  return Array.from(new Uint8Array(buffer), (b) => b.toString(16).padStart(2, "0")).join("");
}

// The headers worth keeping: the body is stored decoded, whole and for any
// request, so encoding, length and Vary would only mislead.
function keptHeaders(response) {
  const headers = new Headers();
  for (const [name, value] of response.headers) {
    if (!/^(content-encoding|content-length|vary|transfer-encoding|set-cookie)$/i.test(name))
      headers.set(name, value);
  }
  return headers;
}

async function sha256(body) {
  return hex(await crypto.subtle.digest("SHA-256", body));
}

// The file as an earlier build kept it, when it is byte for byte this
// build's: a new build that changes the page alone downloads the page alone.
async function earlierCopy(url, hash) {
  for (const name of await caches.keys()) {
    if (!name.startsWith(PREFIX) || name === CACHE) continue;
    const kept = await (await caches.open(name)).match(url);
    if (!kept) continue;
    const body = await kept.arrayBuffer();
    if ((await sha256(body)) === hash) return new Response(body, { status: 200, headers: kept.headers });
  }
  return null;
}

// Fetches one file, asking the server whether the browser's own cache still
// holds it (the page has just loaded it: a first visit downloads nothing
// twice), and keeps it only when it is this build's own (a server caught
// halfway through publishing a new build would otherwise leave a mix). An
// install that fails here is tried again later.
async function storeFile(cache, name, hash) {
  const url = urlOf(name);
  if (await cache.match(url)) return; // kept by an earlier, unfinished install
  const earlier = await earlierCopy(url, hash);
  if (earlier) return cache.put(url, earlier);
  // The browser's copy may be stale where the server's dates are coarse:
  // then once more straight from the server.
  for (const mode of ["no-cache", "reload"]) {
    const response = await fetch(url, { cache: mode, credentials: "same-origin" });
    if (!response.ok) throw new Error(`${name}: the server answered ${response.status}`);
    const body = await response.arrayBuffer();
    if ((await sha256(body)) !== hash) continue;
    return cache.put(url, new Response(body, { status: 200, headers: keptHeaders(response) }));
  }
  throw new Error(`${name} is not the file of build ${BUILD}`);
}

self.addEventListener("install", (event) => {
  event.waitUntil(
    caches.open(CACHE).then((cache) =>
      Promise.all(Object.entries(FILES).map(([name, hash]) => storeFile(cache, name, hash)))
    )
  );
});

self.addEventListener("activate", (event) => {
  event.waitUntil(
    (async () => {
      for (const name of await caches.keys())
        if (name.startsWith(PREFIX) && name !== CACHE) await caches.delete(name);
      // The first install also serves the page that installed it from now on.
      await self.clients.claim();
    })()
  );
});

// The build's file a request asks for, or null (left to the network).
function fileOf(request) {
  if (request.method !== "GET") return null;
  const url = new URL(request.url);
  if (url.origin !== SCOPE.origin || !url.pathname.startsWith(SCOPE.pathname)) return null;
  const name = decodeURIComponent(url.pathname.slice(SCOPE.pathname.length));
  if (request.mode === "navigate" && (name === "" || name === PAGE)) return PAGE;
  return Object.prototype.hasOwnProperty.call(FILES, name) ? name : null;
}

self.addEventListener("fetch", (event) => {
  const name = fileOf(event.request);
  if (!name) return;
  event.respondWith(
    caches
      .open(CACHE)
      .then((cache) => cache.match(urlOf(name)))
      .then((kept) => kept || fetch(event.request))
  );
});

// Messages from the pages:
//   {type: "build"}                  answered with {type: "build", build}
//   {type: "take-over", alone: bool} a waiting worker takes over; with
//                                    `alone`, only when no other tab of the
//                                    game is open (a start no one has touched)
self.addEventListener("message", (event) => {
  const data = event.data || {};
  const source = event.source;
  if (data.type === "build") {
    if (source) source.postMessage({ type: "build", build: BUILD });
  } else if (data.type === "take-over") {
    event.waitUntil(
      (async () => {
        if (data.alone) {
          const windows = await self.clients.matchAll({ type: "window", includeUncontrolled: true });
          if (windows.some((c) => !source || c.id !== source.id)) {
            if (source) source.postMessage({ type: "busy" });
            return;
          }
        }
        await self.skipWaiting();
      })()
    );
  }
});
