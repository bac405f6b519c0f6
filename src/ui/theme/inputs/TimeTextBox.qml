import Tambrel.Theme

// Hours and minutes of a day, typed as "09:30"; `box.value` is the same text.
TypedEntry {
    box: TimeTextBoxModel {}
}
