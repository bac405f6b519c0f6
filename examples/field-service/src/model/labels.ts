/** The labels that the scanner reads: on the orders' papers (QR codes), the equipment's nameplates and parts' boxes. */
export const scannedLabels = ["QR_CODE", "CODE_128", "EAN_13"];
