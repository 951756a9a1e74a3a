// SPDX-License-Identifier: AGPL-3.0-or-later
// Builds the page scripts into dist/ from the npm packages pinned in
// package-lock.json: the serialisation library with its bootstrap and frame
// hooks (each a browser script that defines one global) and fflate.
import { execSync } from "node:child_process";
import { copyFileSync, existsSync, readFileSync } from "node:fs";
import { mkdir, writeFile, readFile } from "node:fs/promises";
import { dirname, join } from "node:path";
import { fileURLToPath } from "node:url";

const here = dirname(fileURLToPath(import.meta.url));

// A changed lock brings packages this copy has not installed yet: the build
// installs them first, as install-deps does.
const lock = join(here, "package-lock.json");
const stamp = join(here, "node_modules", ".pellorin-lock");
if (!existsSync(stamp) || readFileSync(stamp, "utf8") !== readFileSync(lock, "utf8")) {
  execSync("npm ci --no-audit --no-fund --loglevel=error", { cwd: here, stdio: "inherit" });
  copyFileSync(lock, stamp);
}
const { build } = await import("esbuild");
const dist = join(here, "dist");
const core = join(here, "node_modules", "single-file-core");

await mkdir(dist, { recursive: true });

const banner = "/* SingleFile (single-file-core), AGPL-3.0-or-later: https://www.npmjs.com/package/single-file-core */";

// The scripts are concatenated into one function before they are evaluated,
// where a top-level var is a local: each publishes its global on globalThis.
async function bundle(entry, output, globalName) {
  await build({
    entryPoints: [join(core, entry)],
    outfile: join(dist, output),
    bundle: true,
    format: "iife",
    globalName,
    target: "es2020",
    minify: true,
    legalComments: "none",
    banner: { js: banner },
    footer: globalName ? { js: `globalThis.${globalName} = ${globalName};` } : undefined,
    logLevel: "warning",
  });
}

await bundle("single-file-bootstrap.js", "single-file-bootstrap.js", "singlefileBootstrap");
await bundle("single-file.js", "single-file.js", "singlefile");
await bundle("single-file-hooks-frames.js", "single-file-hooks-frames.js", undefined);
// The frame side of the serialisation library: in a frame of another origin
// it answers the main page's request with the frame's own serialised document.
await bundle("single-file-frames.js", "single-file-frames.js", undefined);

// The reader's libraries, each publishing one global for scripts evaluated
// after it: `Readability` (with `isProbablyReaderable`), `marked` (with
// `marked.parse`) and `TurndownService`. The pages that run them are
// Chromium 102 or later.
async function bundleGlobal(output, contents, banner) {
  await build({
    stdin: { contents, resolveDir: here, loader: "js" },
    outfile: join(dist, output),
    bundle: true,
    format: "iife",
    target: "chrome102",
    minify: true,
    legalComments: "none",
    banner: { js: banner },
    logLevel: "warning",
  });
}

await bundleGlobal("Readability.js",
  `import { Readability, isProbablyReaderable } from "@mozilla/readability";
   globalThis.Readability = Readability; globalThis.isProbablyReaderable = isProbablyReaderable;`,
  "/* Readability (@mozilla/readability), Apache-2.0: https://www.npmjs.com/package/@mozilla/readability */");
await bundleGlobal("marked.js",
  `import { marked } from "marked"; globalThis.marked = marked;`,
  "/* marked, MIT: https://www.npmjs.com/package/marked */");
await bundleGlobal("turndown.js",
  `import TurndownService from "turndown/lib/turndown.browser.es.js"; globalThis.TurndownService = TurndownService;`,
  "/* turndown, MIT: https://www.npmjs.com/package/turndown */");

// Our own reader scripts, checked by the bundler and copied as they stand.
for (const name of ["reader-prepare.js", "reader-extract.js"]) {
  await build({
    entryPoints: [join(here, "reader", name)],
    outfile: join(dist, name),
    bundle: false,
    target: "chrome102",
    legalComments: "inline",
    logLevel: "warning",
  });
}

// fflate's own browser build, defining the global `fflate`.
const fflate = await readFile(join(here, "node_modules", "fflate", "umd", "index.js"), "utf8");
await writeFile(join(dist, "fflate.min.js"), fflate);

console.log("page scripts built into", dist);
