// The module "files/v1" as packages see it.
"use strict";

exports.wrapNativeInterface = native => ({
    /** Whether this device lets scripts reach its files at all. */
    get isAvailable() {
        return native.getIsAvailable();
    },
    combinePath: (base, path, ...morePaths) => native.combinePath(base, path, morePaths),
    doesDirectoryExistAsync: path => native.doesDirectoryExistAsync(path),
    doesFileExistAsync: path => native.doesFileExistAsync(path),
    getDirectoryContentAsync: (path, namePattern) => native.getDirectoryContentAsync(path, namePattern),
    selectAndReadTextFileAsync: options => native.selectAndReadTextFileAsync(options),
    readTextFileAsync: path => native.readTextFileAsync(path),
    writeTextFileAsync: async (path, content) => {
        // The client would take it for an empty text, and the file's content would be gone.
        if (content === undefined || content === null)
            throw argumentError("writeTextFileAsync", "content", "a text", content);
        return native.writeTextFileAsync(path, content);
    },
    deleteFileAsync: path => native.deleteFileAsync(path),
    getAsAttachmentAsync: path => native.getAsAttachmentAsync(path),
});
