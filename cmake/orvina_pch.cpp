// The translation unit that compiles cmake/orvina_pch.h once for every target that reuses it.
