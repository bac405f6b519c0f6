// The module "barcode/v1": scanning with the camera and barcodes drawn as PNG images.
"use strict";

exports.wrapNativeInterface = native => ({
    scanBarcodeAsync: options => native.scanBarcodeAsync(options),
    scanBarcodeAndShowResultAsync: options => native.scanBarcodeAndShowResultAsync(options),
    generateBarcodeAsync: (barcodeData, barcodeType, barcodeOptions) => {
        // Else the client would take it for an empty text and refuse it as data that the format cannot carry.
        if (barcodeData === undefined || barcodeData === null)
            return Promise.reject(argumentError("generateBarcodeAsync", "barcodeData", "a text", barcodeData));
        return native.generateBarcodeAsync(barcodeData, barcodeType, barcodeOptions);
    },
});
