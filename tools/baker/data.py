"""Files in content/data/ are copied to the same place under the baked content's root."""

from .job import Job, fingerprint, parse_xml


def jobs(content):
    root = content / "data"
    for source in sorted(root.rglob("*")):
        if source.is_file() and not source.name.startswith("."):
            yield _job(source, source.relative_to(root).as_posix())


def _job(source, output):
    def run(folder):
        data = source.read_bytes()
        if source.suffix == ".plist":
            parse_xml(source, data)
        (folder / output).write_bytes(data)

    return Job(source, [output], fingerprint(source), run)
