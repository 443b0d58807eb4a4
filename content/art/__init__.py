"""All pictures, drawn in SVG from one palette and a few shared shapes."""
