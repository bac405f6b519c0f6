// The module "barcode/v1": scanning with the camera and barcodes drawn as PNG images.
"use strict";

exports.wrapNativeInterface = native => ({
    scanBarcodeAsync: options => native.scanBarcodeAsync(options),
    scanBarcodeAndShowResultAsync: options => native.scanBarcodeAndShowResultAsync(options),
    generateBarcodeAsync: (barcodeData, barcodeType, barcodeOptions) =>
        native.generateBarcodeAsync(barcodeData, barcodeType, barcodeOptions),
});
