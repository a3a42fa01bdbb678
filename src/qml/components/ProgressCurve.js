.pragma library

// Cubic Bézier ease-in-out (0.42, 0, 0.58, 1), the standard curve for progress that starts and ends softly.
function easeInOut(t) {
    if (t <= 0) return 0
    if (t >= 1) return 1
    const x1 = 0.42, x2 = 0.58
    // Solve x(s) = t for s with Newton steps, then return y(s).
    let s = t
    for (let i = 0; i < 8; ++i) {
        const x = 3 * (1 - s) * (1 - s) * s * x1 + 3 * (1 - s) * s * s * x2 + s * s * s
        const dx = 3 * (1 - s) * (1 - s) * x1 + 6 * (1 - s) * s * (x2 - x1) + 3 * s * s * (1 - x2)
        if (Math.abs(dx) < 1e-6) break
        s -= (x - t) / dx
        s = Math.min(1, Math.max(0, s))
    }
    return 3 * (1 - s) * s * s + s * s * s
}
