import Tambrel.Theme

// A decimal number typed in the region's format; `box.numericValue` is its exact value, "-12.5".
TypedEntry {
    box: NumericTextBoxModel {}
}
