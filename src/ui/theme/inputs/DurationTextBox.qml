import Tambrel.Theme

// A duration typed as digits and shown as "hh:mm"; `box.numericValue` is its minutes.
TypedEntry {
    box: DurationTextBoxModel {}
}
