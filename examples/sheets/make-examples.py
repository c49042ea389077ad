#!/usr/bin/env python3
"""Writes the three example sheets of this folder. The data are generated, not measured: each
sheet tells a story that the analysis should bring out (README.md says what to look for). Every
value is a whole number, so the sheets read the same with either decimal separator.

Usage: make-examples.py [FOLDER]   (default: the folder of this script)
"""
import math
import os
import sys


class Random:
    """A small linear congruential generator, so that every run writes the same sheets."""

    def __init__(self, seed):
        self.state = seed

    def uniform(self):
        self.state = (self.state * 6364136223846793005 + 1442695040888963407) % 2**64
        return (self.state >> 11) / 2**53

    def normal(self):
        # Box-Muller: one standard normal value from two uniform ones.
        u1 = max(self.uniform(), 1e-12)
        return math.sqrt(-2 * math.log(u1)) * math.cos(2 * math.pi * self.uniform())


def write_sheet(path, variables, objects, tables):
    """A .vtl file: the tables stacked, each with the same objects, the table number last."""
    columns = variables + ["C"]
    names = [name for _ in tables for name in objects]
    lines = [str(len(names)), str(len(columns))] + columns + names
    for number, table in enumerate(tables, start=1):
        for row in table:
            lines += [str(value) for value in row] + [str(number)]
    with open(path, "w", encoding="utf-8", newline="") as sheet:
        sheet.write("".join(line + "\r\n" for line in lines))


def sensory_panel(random):
    """Four judges score eight wines on five attributes from 1 to 9. Judge 1 leads the panel
    (the target). Judge 2 scores two points lower throughout; judge 3 keeps to the middle of the
    scale and is unsteady; judge 4 mixes up acidity and tannins."""
    attributes = ["Φρουτώδες", "Οξύτητα", "Τανίνες", "Γλυκύτητα", "Σώμα"]
    profiles = {
        "Ασύρτικο": [5, 9, 1, 2, 5],
        "Μοσχοφίλερο": [8, 7, 1, 3, 3],
        "Ροδίτης": [6, 6, 1, 3, 3],
        "Μαλαγουζιά": [9, 5, 1, 4, 5],
        "Ξινόμαυρο": [4, 8, 9, 1, 7],
        "Αγιωργίτικο": [7, 4, 6, 3, 6],
        "Λιάτικο": [8, 3, 4, 8, 6],
        "Μαυροδάφνη": [7, 4, 6, 9, 9],
    }
    wines = list(profiles)

    def scored(values):
        return [min(9, max(1, round(v))) for v in values]

    leader = [scored(v + 0.4 * random.normal() for v in profiles[w]) for w in wines]
    harsh = [scored(v - 2 + 0.4 * random.normal() for v in profiles[w]) for w in wines]
    timid = [scored(5 + 0.5 * (v - 5) + 0.9 * random.normal() for v in profiles[w]) for w in wines]
    mixed = []
    for w in wines:
        v = scored(x + 0.4 * random.normal() for x in profiles[w])
        v[1], v[2] = v[2], v[1]
        mixed.append(v)
    return attributes, wines, [leader, harsh, timid, mixed]


def market_indices(random):
    """Three markets over fourteen years: yearly return, volatility, turnover and dividend
    yield, all driven by one business cycle. Market A is the target; market B is four times
    larger but follows the same cycle; market C follows it too, except in 2015 and 2016, when a
    crisis of its own closed its exchange for weeks: prices fell, trading dried up and companies
    held back their dividends."""
    years = list(range(2010, 2024))
    cycle = [math.sin(2 * math.pi * (year - 2010) / 7) for year in years]
    variables = ["Απόδοση %", "Μεταβλητότητα %", "Συναλλαγές (εκατ.)", "Μέρισμα ‰"]

    def market(size, crisis_years):
        rows = []
        for year, phase in zip(years, cycle):
            crisis = 1 if year in crisis_years else 0
            rows.append([
                round(8 * phase - 20 * crisis + random.normal()),
                round(18 - 6 * phase + 10 * crisis + random.normal()),
                round(size * (100 + 25 * phase - 60 * crisis + 3 * random.normal())),
                round(35 - 8 * phase - 25 * crisis + random.normal()),
            ])
        return rows

    tables = [market(1, ()), market(4, ()), market(1, (2015, 2016))]
    return variables, [str(year) for year in years], tables


def known_rotation(random):
    """Ten points drawing the letter F, and three copies of it: turned by 30 degrees, turned by
    90 degrees and mirrored, and turned by 135 degrees with a little noise. The shape is made
    round (equal spread in every direction) first, so that standardising each copy changes
    nothing and the rotation found is exactly the one applied; that bends the F a little."""
    points = [(0, 0), (0, 1), (0, 2), (0, 3), (0, 4), (1, 4), (2, 4), (3, 4), (1, 2), (2, 2)]
    n = len(points)
    mx = sum(p[0] for p in points) / n
    my = sum(p[1] for p in points) / n
    centred = [(x - mx, y - my) for x, y in points]
    # The inverse square root of the 2 x 2 covariance matrix, from its eigen decomposition.
    sxx = sum(x * x for x, _ in centred) / (n - 1)
    syy = sum(y * y for _, y in centred) / (n - 1)
    sxy = sum(x * y for x, y in centred) / (n - 1)
    angle = 0.5 * math.atan2(2 * sxy, sxx - syy)
    c, s = math.cos(angle), math.sin(angle)
    l1 = c * c * sxx + 2 * c * s * sxy + s * s * syy
    l2 = s * s * sxx - 2 * c * s * sxy + c * c * syy

    def whiten(x, y):
        u, v = c * x + s * y, -s * x + c * y
        u, v = u / math.sqrt(l1), v / math.sqrt(l2)
        return c * u - s * v, s * u + c * v

    round_shape = [whiten(x, y) for x, y in centred]
    # Any turn keeps the spread round: this one stands the stem of the F upright again.
    (x0, y0), (x4, y4) = round_shape[0], round_shape[4]
    upright = math.pi / 2 - math.atan2(y4 - y0, x4 - x0)
    cu, su = math.cos(upright), math.sin(upright)
    shape = [(cu * x - su * y, su * x + cu * y) for x, y in round_shape]

    def turned(degrees, mirrored=False, noise=0.0):
        t = math.radians(degrees)
        rows = []
        for x, y in shape:
            if mirrored:
                y = -y
            xr = math.cos(t) * x - math.sin(t) * y + noise * random.normal()
            yr = math.sin(t) * x + math.cos(t) * y + noise * random.normal()
            rows.append([round(100 * xr), round(100 * yr)])
        return rows

    tables = [turned(0), turned(30), turned(90, mirrored=True), turned(135, noise=0.08)]
    return ["x", "y"], ["Σ%d" % (i + 1) for i in range(n)], tables


def main():
    folder = sys.argv[1] if len(sys.argv) > 1 else os.path.dirname(os.path.abspath(__file__))
    random = Random(19)
    for name, make in [("sensory-panel.vtl", sensory_panel),
                       ("market-indices.vtl", market_indices),
                       ("known-rotation.vtl", known_rotation)]:
        write_sheet(os.path.join(folder, name), *make(random))


if __name__ == "__main__":
    main()
