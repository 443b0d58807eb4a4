"""A stage at night. A pair is a gradient, light end first unless it is a background."""

NIGHT = ("#0B0A24", "#2A1260")
INK = "#0D0A2B"
PANEL = "#1E1850"
BANNER = ("#4424A8", "#8F2AB4")
CYAN = "#33E1FF"
FREE = ("#1FC4F0", "#1478E0")
PAY = ("#8E63FF", "#5B34D6")
VIDEO = ("#F151FF", "#B424D0")
GOLD = ("#FFE27A", "#FEA91E")
INACTIVE = "#8A80C8"
WHITE = "#FFFFFF"
