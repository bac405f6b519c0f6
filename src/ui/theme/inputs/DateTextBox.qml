import Tambrel.Theme

// A date typed in the region's short format, "12.03.2024"; `box.value` is the ISO day.
TypedEntry {
    box: DateTextBoxModel {}
}
