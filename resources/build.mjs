// SPDX-License-Identifier: AGPL-3.0-or-later
// Builds the page scripts into dist/ from the npm packages pinned in
// package-lock.json: the serialisation library with its bootstrap and frame
// hooks (each a browser script that defines one global) and fflate.
import { build } from "esbuild";
import { mkdir, writeFile, readFile } from "node:fs/promises";
import { dirname, join } from "node:path";
import { fileURLToPath } from "node:url";

const here = dirname(fileURLToPath(import.meta.url));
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

// fflate's own browser build, defining the global `fflate`.
const fflate = await readFile(join(here, "node_modules", "fflate", "umd", "index.js"), "utf8");
await writeFile(join(dist, "fflate.min.js"), fflate);

console.log("page scripts built into", dist);
